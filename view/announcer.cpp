#include "view/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The announcer as assistive technology sees it: a notification whose name
// is the text announced last.
class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name || kind == QAccessible::Description) {
            return static_cast<const TAnnouncer*>(widget())->LastText();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeAnnouncerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TAnnouncer") && object->isWidgetType()) {
        return new TAnnouncerAccessible(static_cast<TAnnouncer*>(object));
    }
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAnnouncerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
    hide();
}

// A notification is read when it is shown: hiding and showing it again
// makes a screen reader read each new text, even one repeated.
void TAnnouncer::Announce(const QString& announced)
{
    if (announced.isEmpty()) {
        return;
    }
    text = announced;
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
    lower();
}
