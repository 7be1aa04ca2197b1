#pragma once

#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <initializer_list>

// Frame rules for a view relative to another view (normally its superview),
// kept up whenever that view is resized. A rule replaces the receiver's
// earlier rule for the same attribute.

enum class KXLayoutAttribute { Top, Right, Width, Height, CenterX, CenterY };

// item.attribute = view.attribute * multiplier + constant, in the view's bounds.
struct KXLayoutConstraint {
    QPointer<QWidget> item;
    KXLayoutAttribute attribute;
    double multiplier;
    double constant;
};

// Installs `constraint` on `view` in place of the one for the same item and
// attribute. Lays nothing out.
void replaceConstraint(QWidget *view, const KXLayoutConstraint &constraint);
// Installs each constraint for `receiver` (whatever item it names) on
// `view`, then lays `receiver` out.
void installConstraints(QWidget *receiver, QWidget *view, std::initializer_list<KXLayoutConstraint> constraints);

void layoutCenterInView(QWidget *receiver, QWidget *view);
void layoutInViewSetSize(QWidget *receiver, QWidget *view, const QSizeF &size);
void layoutMaximizeInView(QWidget *receiver, QWidget *view, float inset);
// Centred, smaller than the view by the inset size (split between opposite edges).
void layoutMaximizeInView(QWidget *receiver, QWidget *view, const QSizeF &insetSize);
