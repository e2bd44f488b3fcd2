// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibles.h"

#include "desktop/qtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// A check item of a menu.
class checkitemaccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    checkitemaccessible(QMenu* menu, QAction* action) : menu(menu), action(action) {}

    bool isValid() const override { return menu && action; }
    QObject* object() const override { return action; }
    QWindow* window() const override { return menu ? menu->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return withoutaccesskey(action->text());
        if (t == QAccessible::Accelerator)
            return action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QRect r = menu->actionGeometry(action);
        return QRect(menu->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.disabled = !action->isEnabled();
        s.invisible = !action->isVisible() || !menu->isVisible();
        s.focusable = action->isEnabled();
        s.focused = s.selected = menu->activeAction() == action && menu->isVisible();
        s.checkable = true;
        s.checked = action->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() && action->isEnabled())
            action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        return {action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

// One of the program's dialogs, modal while it is shown modally.
class dialogaccessible : public QAccessibleWidget {
public:
    explicit dialogaccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Dialog) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal() || widget()->windowModality() != Qt::NonModal;
        return s;
    }
};

QAccessibleInterface* factory(const QString& classname, QObject* object)
{
    // Only the most derived class is answered, so Qt's own interfaces stay for everything else.
    if (classname != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* action = qobject_cast<QAction*>(object); action && action->isCheckable())
        for (QObject* o : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                return new checkitemaccessible(menu, action);
    if (auto* dialog = qobject_cast<QDialog*>(object);
        dialog && !qobject_cast<QMessageBox*>(object) && classname.startsWith('T'))
        return new dialogaccessible(dialog);
    return nullptr;
}

}  // namespace

void installaccessibles()
{
    QAccessible::installFactory(factory);
}

void checkedchanged(QAction* item)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}
