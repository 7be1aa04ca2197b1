#include "article/TLArticleRowFill.h"

#include "kit/ImageView.h"
#include "kit/Label.h"
#include "services/WebImage.h"

QString TLCutDate(const QString &date)
{
    const qsizetype blank = date.indexOf(QLatin1Char(' '));
    return blank < 0 ? date : date.left(blank);
}

void TLFillArticleRow(kit::ImageView *thumb, kit::Label *title, kit::Label *date, const QString &litpic,
                      const QString &titleText, const QString &dateText)
{
    if (thumb) {
        thumb->setClipsToBounds(true);
        setImageWithURL(thumb, litpic, QStringLiteral("default"));
    }
    if (title)
        title->setText(titleText);
    if (date)
        date->setText(TLCutDate(dateText));
}
