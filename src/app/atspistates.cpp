#include "atspistates.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QtGui/private/qspiaccessiblebridge_p.h>

namespace {

const QString treepath = QStringLiteral("/org/a11y/atspi/accessible");

// AT-SPI's numbers for the roles and states answered here.
enum atspirole : uint { checkmenuitem = 8, radiomenuitem = 45 };
enum atspistate : uint {
    active = 1, busy = 3, checked = 4, collapsed = 5, editable = 7, enabled = 8, expandable = 9,
    expanded = 10, focusable = 11, focused = 12, modal = 16, multiline = 17, multiselectable = 18,
    pressed = 20, resizable = 21, selectable = 22, selected = 23, sensitive = 24, showing = 25,
    visible = 30, indeterminate = 32, animated = 35, isdefault = 39, visited = 40, checkable = 41,
    readonly = 43
};

// The states that the bridge gives, with CHECKABLE.
QList<uint> statesof(const QAccessible::State& s)
{
    quint64 bits = 0;
    auto set = [&bits](atspistate st, bool on) {
        if (on)
            bits |= quint64(1) << st;
    };
    set(active, s.active);
    set(editable, s.editable);
    set(enabled, !s.disabled);
    set(sensitive, !s.disabled);
    set(selected, s.selected);
    set(focused, s.focused);
    set(pressed, s.pressed);
    set(checked, s.checked);
    set(indeterminate, s.checkStateMixed);
    set(readonly, s.readOnly);
    set(isdefault, s.defaultButton);
    set(expandable, s.expandable);
    set(expanded, s.expanded);
    set(collapsed, s.collapsed);
    set(busy, s.busy);
    set(animated, s.marqueed || s.animated);
    set(showing, !s.invisible && !s.offscreen);
    set(visible, !s.invisible && !s.offscreen);
    set(resizable, s.sizeable);
    set(focusable, s.focusable);
    set(selectable, s.selectable || s.extSelectable);
    set(visited, s.traversed);
    set(multiselectable, s.multiSelectable);
    set(modal, s.modal);
    set(multiline, s.multiLine);
    set(checkable, s.checkable);
    return {static_cast<uint>(bits & 0xFFFFFFFFu), static_cast<uint>(bits >> 32)};
}

// Stands at the bridge's place on the bus: answers the state of checkable objects and the role of
// check and radio items in menus, and hands every other message to the bridge's own object.
class checkableanswers : public QDBusVirtualObject {
public:
    checkableanswers(QDBusVirtualObject* bridged, QObject* parent)
        : QDBusVirtualObject(parent), bridged(bridged)
    {
    }

    QPointer<QDBusVirtualObject> bridged;

    QString introspect(const QString& path) const override
    {
        return bridged ? bridged->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!bridged)
            return false;
        if (message.interface() == QLatin1String("org.a11y.atspi.Accessible"))
            if (QAccessibleInterface* iface = interfaceat(message.path()); iface && iface->state().checkable)
                if (const auto reply = answer(*iface, message.member()); reply.isValid())
                    return connection.send(message.createReply(reply));
        return bridged->handleMessage(message, connection);
    }

private:
    static QAccessibleInterface* interfaceat(const QString& path)
    {
        bool number = false;
        const uint id = path.section(u'/', -1).toUInt(&number);
        return number && path.startsWith(treepath + u'/') ? QAccessible::accessibleInterface(id) : nullptr;
    }

    static QVariant answer(QAccessibleInterface& iface, const QString& member)
    {
        if (member == QLatin1String("GetState"))
            return QVariant::fromValue(statesof(iface.state()));
        if (iface.role() != QAccessible::MenuItem)
            return {};
        // Items of an exclusive group are radio items.
        const auto* action = qobject_cast<const QAction*>(iface.object());
        const bool radio = action && action->actionGroup() && action->actionGroup()->isExclusive();
        if (member == QLatin1String("GetRole"))
            return QVariant::fromValue(static_cast<uint>(radio ? radiomenuitem : checkmenuitem));
        if (member == QLatin1String("GetRoleName") || member == QLatin1String("GetLocalizedRoleName"))
            return QString(radio ? "radio menu item" : "check menu item");
        return {};
    }
};

// Puts the answers in front of the bridge's object once the bridge has made it (when a screen
// reader first asks), and again should it be made anew.
class wrapper : public QObject {
public:
    explicit wrapper(QSpiAccessibleBridge* bridge) : QObject(bridge), bridge(bridge)
    {
        bridge->installEventFilter(this);
        wrap();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The bridge registers its object right after making it as its child.
        if (watched == bridge && event->type() == QEvent::ChildAdded)
            QTimer::singleShot(0, this, [this] { wrap(); });
        return false;
    }

private:
    void wrap()
    {
        for (auto* object : bridge->findChildren<QDBusVirtualObject*>(Qt::FindDirectChildrenOnly)) {
            if (dynamic_cast<checkableanswers*>(object) || (answers && answers->bridged == object))
                continue;
            QDBusConnection bus = bridge->dBusConnection();
            bus.unregisterObject(treepath);
            delete answers;
            answers = new checkableanswers(object, this);
            bus.registerVirtualObject(treepath, answers, QDBusConnection::SubPath);
        }
    }

    QSpiAccessibleBridge* bridge;
    checkableanswers* answers = nullptr;
};

}  // namespace

void answercheckablestates()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    if (QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance())
        new wrapper(bridge);
}
