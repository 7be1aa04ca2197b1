#include "comment/TLCommentSendCheck.h"

TLCommentSendCheck::Step TLCommentSendCheck::check(const QString &text, bool signedIn)
{
    // A blank comment would only be noise in the list; refuse it like an empty one.
    if (text.trimmed().isEmpty())
        return Step::Empty;
    if (!signedIn)
        return Step::SignIn;
    return Step::Submit;
}
