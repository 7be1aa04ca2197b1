/*
 * Keeps frame rules for items in a RuleBook object that is a child of the reference view. The book
 * filters that view's resize events and solves each ruled item's frame again from the view's new
 * size. installConstraints writes the receiver into each rule, replaces any earlier rule for the
 * same attribute and lays the receiver out at once. The layout helpers are fixed rule sets built
 * on it.
 */
#include "home/KXPopupWindowLayoutShortcuts.h"

#include "kit/View.h"

#include <QEvent>
#include <QHash>

namespace {

// The rules installed on one view; re-applied whenever that view resizes.
class RuleBook : public QObject {
public:
    // Looks for an existing book among the view's children by type, so repeated calls reuse it.
    // Otherwise it makes one parented to the view, which goes with the view.
    static RuleBook *of(QWidget *view)
    {
        for (QObject *child : view->children()) {
            if (auto *book = dynamic_cast<RuleBook *>(child))
                return book;
        }
        return new RuleBook(view);
    }

    void replace(const KXLayoutConstraint &rule)
    {
        // Also drops rules whose item has been destroyed, since the QPointer is then null, so
        // rules for dead items don't pile up.
        m_rules.removeIf([&](const KXLayoutConstraint &r) {
            return !r.item || (r.item == rule.item && r.attribute == rule.attribute);
        });
        m_rules.append(rule);
    }

    void apply(QWidget *item) const
    {
        // Top solves against 0 and Right against the full width, both in the view's own
        // coordinates. For example, a width of 300 with a Right constant of −5 puts the right edge
        // at 295.
        const QSizeF bounds = kit::frameOf(m_view).size();
        auto value = [&](KXLayoutAttribute a) {
            switch (a) {
            case KXLayoutAttribute::Top:
                return 0.0;
            case KXLayoutAttribute::Right:
            case KXLayoutAttribute::Width:
                return bounds.width();
            case KXLayoutAttribute::Height:
                return bounds.height();
            case KXLayoutAttribute::CenterX:
                return bounds.width() / 2;
            case KXLayoutAttribute::CenterY:
                return bounds.height() / 2;
            }
            return 0.0;
        };
        // Starts from the item's current frame, so any attribute with no rule keeps its present
        // value.
        QRectF f = kit::frameOf(item);
        QHash<int, double> solved;
        for (const KXLayoutConstraint &r : m_rules) {
            if (r.item == item)
                solved[int(r.attribute)] = value(r.attribute) * r.multiplier + r.constant;
        }
        // Size is solved before position because centre and right placement need the final width
        // and height. Negative sizes clamp to 0.
        if (solved.contains(int(KXLayoutAttribute::Width)))
            f.setWidth(qMax(0.0, solved[int(KXLayoutAttribute::Width)]));
        if (solved.contains(int(KXLayoutAttribute::Height)))
            f.setHeight(qMax(0.0, solved[int(KXLayoutAttribute::Height)]));
        // CenterX wins over Right when both exist. For example, view width 300 with a width rule
        // (1, −30) gives width 270, centre 150 and left 15.
        if (solved.contains(int(KXLayoutAttribute::CenterX)))
            f.moveLeft(solved[int(KXLayoutAttribute::CenterX)] - f.width() / 2);
        else if (solved.contains(int(KXLayoutAttribute::Right)))
            f.moveLeft(solved[int(KXLayoutAttribute::Right)] - f.width());
        if (solved.contains(int(KXLayoutAttribute::CenterY)))
            f.moveTop(solved[int(KXLayoutAttribute::CenterY)] - f.height() / 2);
        else if (solved.contains(int(KXLayoutAttribute::Top)))
            f.moveTop(solved[int(KXLayoutAttribute::Top)]);
        kit::setFrameOf(item, f);
    }

    void applyAll() const
    {
        // Lays out each distinct live item once, even when it has several rules.
        QList<QWidget *> done;
        for (const KXLayoutConstraint &r : m_rules) {
            if (r.item && !done.contains(r.item.data())) {
                done.append(r.item);
                apply(r.item);
            }
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::Resize)
            applyAll();
        // Returns false so the resize still reaches the view.
        return false;
    }

private:
    explicit RuleBook(QWidget *view) : QObject(view), m_view(view) { view->installEventFilter(this); }

    QWidget *m_view;
    QList<KXLayoutConstraint> m_rules;
};

}  // namespace

void replaceConstraint(QWidget *view, const KXLayoutConstraint &constraint)
{
    // Ignores a null view and any rule without a live item.
    if (view && constraint.item)
        RuleBook::of(view)->replace(constraint);
}

void installConstraints(QWidget *receiver, QWidget *view, std::initializer_list<KXLayoutConstraint> constraints)
{
    if (!receiver || !view)
        return;
    // Works on a copy of each rule so that item can be overwritten with receiver, whatever the
    // rule named.
    for (KXLayoutConstraint c : constraints) {
        c.item = receiver;
        replaceConstraint(view, c);
    }
    // Lays out only the receiver; other items wait for the view's next resize.
    RuleBook::of(view)->apply(receiver);
}

void layoutCenterInView(QWidget *receiver, QWidget *view)
{
    installConstraints(receiver, view,
                       {{{}, KXLayoutAttribute::CenterX, 1, 0}, {{}, KXLayoutAttribute::CenterY, 1, 0}});
}

void layoutInViewSetSize(QWidget *receiver, QWidget *view, const QSizeF &size)
{
    installConstraints(receiver, view,
                       {{{}, KXLayoutAttribute::Width, 0, size.width()},
                        {{}, KXLayoutAttribute::Height, 0, size.height()}});
}

void layoutMaximizeInView(QWidget *receiver, QWidget *view, float inset)
{
    layoutMaximizeInView(receiver, view, QSizeF(inset, inset));
}

// For example, insets (30, 20) in a 300 by 200 view give a 270 by 180 frame at (15, 10).
void layoutMaximizeInView(QWidget *receiver, QWidget *view, const QSizeF &insetSize)
{
    installConstraints(receiver, view,
                       {{{}, KXLayoutAttribute::CenterX, 1, 0},
                        {{}, KXLayoutAttribute::CenterY, 1, 0},
                        {{}, KXLayoutAttribute::Width, 1, -insetSize.width()},
                        {{}, KXLayoutAttribute::Height, 1, -insetSize.height()}});
}
