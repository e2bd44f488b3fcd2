// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspistates.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QtGui/private/qspiaccessiblebridge_p.h>

namespace {

const QString treepath = QStringLiteral("/org/a11y/atspi/accessible");

// AT-SPI's numbers for the roles and states answered here.
enum atspirole : uint { checkmenuitem = 8, menu = 33, radiomenuitem = 45 };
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

// A menu item's key binding in the form screen readers read from toolkits,
// "<mnemonic>;<full path>;<accelerator>", with GTK's key names: ";;<Control>b".
QString keybinding(const QAction& action)
{
    QString mnemonic;
    const QString text = action.text();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&') {
            mnemonic = text[i + 1].toLower();
            break;
        }
        if (text[i] == u'&')
            ++i;
    }
    QString accelerator;
    if (!action.shortcut().isEmpty()) {
        const QKeyCombination k = action.shortcut()[0];
        const Qt::KeyboardModifiers mods = k.keyboardModifiers();
        if (mods & Qt::ControlModifier)
            accelerator += "<Control>";
        if (mods & Qt::ShiftModifier)
            accelerator += "<Shift>";
        if (mods & Qt::AltModifier)
            accelerator += "<Alt>";
        const Qt::Key key = k.key();
        if (key == Qt::Key_Plus)
            accelerator += "plus";
        else if (key == Qt::Key_Minus)
            accelerator += "minus";
        else if (key == Qt::Key_Equal)
            accelerator += "equal";
        else
            accelerator += QKeySequence(key).toString().toLower();
    }
    return mnemonic + ";;" + accelerator;
}

// A menu item's name as it is spoken: the caption without its access-key mark and without the
// dots that only show that a dialog follows.
QString spokenname(const QString& name)
{
    QString n = name;
    if (n.endsWith(QStringLiteral("...")))
        n.chop(3);
    else if (n.endsWith(u'\u2026'))
        n.chop(1);
    return n.trimmed();
}

// Stands at the bridge's place on the bus and answers, for a screen reader, what the bridge
// leaves out: the CHECKABLE state of checkable objects; of the menu's items their roles as check,
// radio or submenu items, their names without trailing dots and their key bindings with the
// accelerator. Every other message goes to the bridge's own object.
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
        if (QAccessibleInterface* iface = interfaceat(message.path()))
            if (const auto reply = answer(*iface, message); reply.isValid())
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

    static QVariant answer(QAccessibleInterface& iface, const QDBusMessage& message)
    {
        const QString in = message.interface(), member = message.member();
        const bool accessible = in == QLatin1String("org.a11y.atspi.Accessible");
        if (accessible && member == QLatin1String("GetState"))
            return iface.state().checkable ? QVariant::fromValue(statesof(iface.state())) : QVariant();
        if (iface.role() != QAccessible::MenuItem)
            return {};
        const auto* action = qobject_cast<const QAction*>(iface.object());
        if (accessible && (member == QLatin1String("GetRole") || member == QLatin1String("GetRoleName") ||
                           member == QLatin1String("GetLocalizedRoleName"))) {
            // Items of an exclusive group are radio items; an item that opens a menu is a menu.
            const bool submenu = iface.childCount() > 0 && iface.child(0)->role() == QAccessible::PopupMenu;
            const bool radio = action && action->actionGroup() && action->actionGroup()->isExclusive();
            const bool check = iface.state().checkable;
            if (!submenu && !check)
                return {};
            if (member == QLatin1String("GetRole"))
                return QVariant::fromValue(static_cast<uint>(submenu ? menu : radio ? radiomenuitem : checkmenuitem));
            return QString(submenu ? "menu" : radio ? "radio menu item" : "check menu item");
        }
        if (in == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get") &&
            message.arguments().size() == 2 && message.arguments()[0].toString() == QLatin1String("org.a11y.atspi.Accessible") &&
            message.arguments()[1].toString() == QLatin1String("Name"))
            return QVariant::fromValue(QDBusVariant(spokenname(iface.text(QAccessible::Name))));
        if (action && in == QLatin1String("org.a11y.atspi.Action") && member == QLatin1String("GetKeyBinding"))
            return keybinding(*action);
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
