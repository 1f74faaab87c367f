/*
 * Builds the tree that a screen reader walks for a WindowView. Qt asks the factory withRole for a
 * widget's interface, and the kind of widget decides which one it gets. Captions and swatch lists
 * have no widget, so Extras, a child object of the window, makes and registers interfaces for
 * them. The window's interface merges these with those of its child widgets, and a swatch's
 * interface finds its list through the same Extras, so both directions agree. Apart from the tree,
 * syncSpokenName copies spoken texts into widget names, unless holdNames has flagged the window.
 */
#include "forms/qt/accessible.h"

#include <algorithm>
#include <vector>

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "forms/qt/announcer.h"
#include "forms/qt/widgets.h"
#include "forms/qt/window_view.h"

namespace forms::qt {
namespace {

WindowView* viewOf(const QWidget* widget) {
    // The cast gives null for a widget whose top-level window is of another kind, so callers must
    // check the result.
    return widget ? dynamic_cast<WindowView*>(widget->window()) : nullptr;
}

QAccessibleInterface* accessibleOf(QWidget* widget) {
    // Qt caches one interface per object and owns it: asking twice gives the same pointer, which
    // the searches by pointer below rely on, and nobody here deletes it.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Something a screen reader reads that has no widget of its own: a heading drawn on the surface,
// or the list that holds the swatches. It lives as long as its window.
class Virtual : public QAccessibleInterface {
public:
    // The view is held by a QPointer, which turns null when the window is destroyed. An interface
    // that outlives it then reports itself invalid instead of following a dangling pointer.
    explicit Virtual(WindowView* view) : view_(view) {}
    bool isValid() const override { return !view_.isNull(); }
    // With no QObject behind it, Qt cannot find or cache this interface through an object; Extras
    // has to register it by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return accessibleOf(view_); }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<WindowView> view_;
};

// A heading or a caption printed on the window, where it is printed.
class CaptionAccessible final : public Virtual {
public:
    CaptionAccessible(WindowView* view, std::size_t index) : Virtual(view), index_(index) {}

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // The validity check must come before caption(), which goes through view_.
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(caption().spoken);
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // The view gives the rectangle in its own coordinates, while accessibility works in screen
        // coordinates. A caption at (10, 20) in a window whose content starts at (300, 200) is
        // reported at (310, 220), its size unchanged.
        const QRect local = view_->captionRect(caption());
        return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return isValid() && caption().heading ? QAccessible::Heading : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // The order matters: a window that is gone ends the test before view_ is used. A caption
        // also counts as invisible where the view reports its rectangle as covered.
        s.invisible =
            !isValid() || !view_->isVisible() || view_->covers(view_->captionRect(caption()));
        return s;
    }

private:
    // Looked up at each call, so a changed caption is read as it is now. The index is fixed when
    // Extras is built and is not checked here: the model must keep at least as many captions, in
    // the same order.
    const Caption& caption() const { return view_->model().captions()[index_]; }
    std::size_t index_;
};

// A list of controls, the swatches: its items are their widgets.
class ListAccessible final : public Virtual {
public:
    ListAccessible(WindowView* view, std::size_t index) : Virtual(view), index_(index) {}

    // Needs a living view; the callers in this class reach it only after isValid() or through a
    // childCount() above zero.
    const SpokenList& list() const { return view_->model().lists()[index_]; }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point is in screen coordinates, like the items' rectangles. The first item that
        // contains it wins, and an item without an interface is passed over.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y))
                return item;
        return nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        if (!isValid() || index < 0 || index >= childCount()) return nullptr;
        // This is the interface the swatch's widget already has, not a wrapper around it, so it is
        // the same object a reader meets when it starts from the widget.
        return accessibleOf(view_->widgetOf(*list().items[static_cast<std::size_t>(index)]));
    }
    int childCount() const override {
        return isValid() ? static_cast<int>(list().items.size()) : 0;
    }
    int indexOfChild(const QAccessibleInterface* item) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == item) return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(list().name);
    }
    QRect rect() const override {
        // The union starts from a null rectangle, which adds nothing. Items at (0, 0) and (20, 0),
        // each 10 by 10, give (0, 0) with 30 by 10; an empty list stays null.
        QRect all;
        for (int i = 0; i < childCount(); ++i) all |= child(i)->rect();
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // Starts as invisible, and one visible item is enough to clear it. A list without items,
        // or one whose window is gone, therefore stays invisible.
        s.invisible = true;
        for (int i = 0; i < childCount(); ++i)
            if (!child(i)->state().invisible) s.invisible = false;
        return s;
    }

private:
    std::size_t index_;
};

// What the window's accessible objects that have no widget hang on: made once per window, they
// are given back to Qt when it goes.
class Extras final : public QObject {
public:
    // Being a child of the view ties its life to the window. The numbers of captions and lists are
    // read once, here; any that the model gains later get no interface.
    explicit Extras(WindowView* view) : QObject(view) {
        setObjectName(kName);
        for (std::size_t i = 0; i < view->model().captions().size(); ++i)
            keep(captions_, new CaptionAccessible(view, i));
        for (std::size_t i = 0; i < view->model().lists().size(); ++i)
            keep(lists_, new ListAccessible(view, i));
    }
    ~Extras() override {
        // Registration gave the interfaces to Qt's cache, so they are deleted by id, which also
        // takes them out of the cache. The vectors only borrow the pointers, and a plain delete
        // would leave Qt with a dangling entry.
        for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    static Extras* of(const WindowView* view) {
        if (!view) return nullptr;
        // Extras has no Q_OBJECT, so to findChild its type is just QObject and the name alone
        // tells it from other children. No other direct child of the window may carry that name.
        if (auto* found = view->findChild<Extras*>(kName, Qt::FindDirectChildrenOnly)) return found;
        // Made on first use. The cast is needed because a new child changes its parent, although
        // callers that only read hold a const view.
        return new Extras(const_cast<WindowView*>(view));
    }

    const std::vector<QAccessibleInterface*>& captions() const { return captions_; }
    // The list that holds the control, if any.
    ListAccessible* listOf(const Control* control) const {
        for (QAccessibleInterface* list : lists_) {
            // The cast holds because the constructor puts nothing but ListAccessible objects into
            // lists_.
            auto* l = static_cast<ListAccessible*>(list);
            const auto& items = l->list().items;
            if (std::find(items.begin(), items.end(), control) != items.end()) return l;
        }
        return nullptr;
    }

private:
    static constexpr const char* kName = "velmoSpokenExtras";
    void keep(std::vector<QAccessibleInterface*>& into, QAccessibleInterface* iface) {
        ids_.push_back(QAccessible::registerAccessibleInterface(iface));
        into.push_back(iface);
    }
    std::vector<QAccessibleInterface*> captions_;
    std::vector<QAccessibleInterface*> lists_;
    std::vector<QAccessible::Id> ids_;
};

// The window: its children as a screen reader should read them, the headings first, the swatches
// gathered in their list and the decoration left out.
class WindowAccessible final : public QAccessibleWidget {
public:
    // The child list is not stored: each query below builds it anew from the window's present
    // children, so widgets added or removed since the last query are taken into account.
    explicit WindowAccessible(WindowView* view) : QAccessibleWidget(view, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = children();
        if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
        return all[static_cast<std::size_t>(index)];
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto all = children();
        const auto at = std::find(all.begin(), all.end(), child);
        return at == all.end() ? -1 : static_cast<int>(at - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto all = children();
        // Later siblings are stacked above earlier ones, so the search runs backwards. Captions
        // lead the list and are tried last, which lets a widget lying over a caption win.
        for (auto it = all.rbegin(); it != all.rend(); ++it)  // the front first
            if (!(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
        return nullptr;
    }

private:
    WindowView* view() const { return static_cast<WindowView*>(widget()); }

    // Puts the captions first, then the widgets in the order of the window's children, with a list
    // standing where its first item stood. One caption, a label, two swatches of one list and a
    // decoration give three entries: caption, label, list.
    std::vector<QAccessibleInterface*> children() const {
        // Fetched before the loop because making Extras adds a child to the window, which would
        // change the very list being walked.
        Extras* extras = Extras::of(view());
        std::vector<QAccessibleInterface*> all = extras->captions();
        for (QObject* object : view()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Leaves out children that are no widgets, Extras itself among them, and windows of
            // their own, such as dialogs, which are not part of this one's content.
            if (!child || child->isWindow()) continue;
            const Control* control = view()->controlOf(child);
            if (control && control->role() == Role::Decoration) continue;
            if (control && control->role() == Role::ListItem) {
                QAccessibleInterface* list = extras->listOf(control);
                // The first swatch brings in the list; the following ones find it there already
                // and add nothing.
                if (list && std::find(all.begin(), all.end(), list) == all.end())
                    all.push_back(list);
                // An item that no list holds falls through and is shown as a direct child, so it
                // is not lost to the reader.
                if (list) continue;
            }
            all.push_back(accessibleOf(child));
        }
        return all;
    }
};

// A label: a text, or an item of the list that holds it, as the swatches are. Asked when needed:
// Qt may make the interface while the widget is being built, before the window knows its control.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::Role role() const override {
        return list() ? QAccessible::ListItem : QAccessible::StaticText;
    }
    QAccessibleInterface* parent() const override {
        // Must match WindowAccessible, which shows the list in place of the swatch: otherwise
        // going up from a swatch would lead to a parent that does not count it as a child.
        if (ListAccessible* holder = list()) return holder;
        return QAccessibleWidget::parent();
    }

private:
    ListAccessible* list() const {
        const WindowView* view = viewOf(widget());
        const Control* control = view ? view->controlOf(widget()) : nullptr;
        // A widget without a control yet, or with one of another role, is plain text; a later call
        // may answer differently.
        if (!control || control->role() != Role::ListItem) return nullptr;
        Extras* extras = Extras::of(view);
        return extras ? extras->listOf(control) : nullptr;
    }
};

// A bar picks a value: a slider, whose number is its value and not part of its name.
class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QAbstractSlider* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Qt reaches the value through this call. The cast matters: the value interface is a
        // second base at its own address, and a void pointer to the whole object would be read
        // wrongly.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    // As a user's move: the bar reports it to its control like a let-go thumb.
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QAbstractSlider* bar() const { return static_cast<QAbstractSlider*>(widget()); }
};

// A null result means no special role, and Qt goes on looking for another interface for the
// object.
QAccessibleInterface* withRole(const QString& className, QObject* object) {
    // The views are plain widgets to Qt's meta-objects: they reach the factory as "QWidget", the
    // bars as "QScrollBar".
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Tested before the class name, since a bar does not arrive as "QWidget" and the next line
    // would turn it away.
    if (auto* bar = dynamic_cast<ScrollBarView*>(widget)) return new SliderAccessible(bar);
    if (className != QLatin1String("QWidget")) return nullptr;
    if (auto* view = dynamic_cast<WindowView*>(widget)) return new WindowAccessible(view);
    if (dynamic_cast<Announcer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (dynamic_cast<Announcer::Notification*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (dynamic_cast<LabelView*>(widget)) return new LabelAccessible(widget);
    if (dynamic_cast<ShapeView*>(widget) || dynamic_cast<LineView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (auto* picture = dynamic_cast<PictureView*>(widget))
        return new QAccessibleWidget(
            widget, picture->pressable() ? QAccessible::Button : QAccessible::Graphic);
    return nullptr;
}

}  // namespace

namespace {
constexpr const char* kHoldNames = "velmoHoldNames";
}  // namespace

void syncSpokenName(QWidget& widget, const Control& control) {
    const QString name = QString::fromStdString(control.spoken());
    if (widget.accessibleName() == name) return;
    const QWidget* window = widget.window();
    // Returning here leaves the old name in place, so the difference remains and the next call
    // after the hold still finds it and sets the name.
    if (window && window->property(kHoldNames).toBool() && !widget.hasFocus()) return;
    widget.setAccessibleName(name);
}

void holdNames(QWidget& window, bool hold) {
    // Only sets the flag. Names skipped meanwhile are not caught up here; syncSpokenName has to be
    // called again for those widgets.
    window.setProperty(kHoldNames, hold);
}

void installAccessibleRoles() {
    // A static's initialiser runs once, so repeated calls do not add the factory again. Interfaces
    // Qt has cached before the first call keep their old roles.
    static const bool installed = [] {
        QAccessible::installFactory(withRole);
        return true;
    }();
    (void)installed;
}

}  // namespace forms::qt
