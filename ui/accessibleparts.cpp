#include "ui/accessibleparts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace ui {

QString ShownText::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = qBound(0, startOffset, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

QRect ShownText::characterRect(int offset) const
{
    const int n = characterCount();
    if (offset < 0 || offset >= n)
        return {};
    const QRect place = shownPlace();
    const int left = place.left() + int(qint64(place.width()) * offset / n);
    const int right = place.left() + int(qint64(place.width()) * (offset + 1) / n);
    return QRect(left, place.top(), qMax(1, right - left), place.height());
}

int ShownText::offsetAtPoint(const QPoint &point) const
{
    const QRect place = shownPlace();
    const int n = characterCount();
    if (n == 0 || !place.contains(point))
        return -1;
    return qBound(0, int(qint64(point.x() - place.left()) * n / qMax(1, place.width())), n - 1);
}

QString ShownText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = qMax(characterCount(), offset);
    return {};
}

namespace {

// The role belongs to the parts; the factory derives the surface's own role from it.
struct PartsSpec {
    AccessiblePartList parts;
    QAccessible::Role role = QAccessible::Cell;
};

// Keys are bare pointers that own nothing, so an entry has to go when its widget is destroyed, or
// a later widget at the same address would inherit it.
QHash<const QObject *, PartsSpec> &specs()
{
    static QHash<const QObject *, PartsSpec> s;
    return s;
}

// Having an entry here is also what makes a surface's parts report themselves as focusable.
QHash<const QObject *, std::function<int()>> &focusSpecs()
{
    static QHash<const QObject *, std::function<int()>> s;
    return s;
}

// The focused part of a surface that has the keyboard focus, or -1.
int focusedPartOf(const QWidget *surface)
{
    const auto it = focusSpecs().constFind(surface);
    // The order matters: the end iterator must be ruled out before it is dereferenced, and calling
    // an empty std::function would throw.
    if (it == focusSpecs().constEnd() || !*it || !surface->hasFocus())
        return -1;
    return (*it)();
}

class SurfaceInterface;

// The last description of each surface a screen reader was told.
QHash<const QObject *, QString> &heardDescriptions()
{
    static QHash<const QObject *, QString> s;
    return s;
}

// An object a screen reader finds inside a control that stands for
// nothing of its own on the screen: it lies where the control lies, and
// goes with it.
class InsideControl : public QAccessibleInterface {
public:
    explicit InsideControl(QWidget *control) : control_(control) {}
    bool isValid() const override { return control_ != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *p = parent();
        return p ? p->window() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return control_ ? QRect(control_->mapToGlobal(QPoint(0, 0)), control_->size()) : QRect();
    }

protected:
    QPointer<QWidget> control_;
};

// The sentences spoken in a control hang in a box of their own inside it,
// which counts the newest one as its child. A screen reader takes an object
// that its parent does not count for one already gone, unless it is a
// label, and says "label" after every label it reads.
class SentenceBox : public InsideControl {
public:
    using InsideControl::InsideControl;
    QAccessibleInterface *parent() const override
    {
        return control_ ? QAccessible::queryAccessibleInterface(control_.data()) : nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && sentence ? QAccessible::accessibleInterface(sentence) : nullptr;
    }
    int childCount() const override { return sentence ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return sentence && child == QAccessible::accessibleInterface(sentence) ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return {}; }

    QAccessible::Id sentence = 0; // the newest sentence, or none
};

// A sentence to be spoken: an object of its own inside the control that has
// the keyboard focus, focused while it is the newest one. It is a paragraph,
// whose role a screen reader does not say.
class SpokenInterface : public InsideControl {
public:
    SpokenInterface(QWidget *control, QAccessible::Id box, const QString &text)
        : InsideControl(control), box_(box), text_(text)
    {
    }
    QAccessibleInterface *parent() const override
    {
        return control_ ? QAccessible::accessibleInterface(box_) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QAccessible::Role role() const override { return QAccessible::Paragraph; }
    QAccessible::State state() const override
    {
        // Neither focusable nor read-only: a screen reader would say "read
        // only" of a paragraph that takes the focus but no typing.
        QAccessible::State s;
        s.focused = control_ && control_->hasFocus();
        return s;
    }

private:
    QAccessible::Id box_;
    QString text_;
};

// The sentence box of each control; its sentence before the newest goes
// when the newest comes.
QHash<const QObject *, QAccessible::Id> &spokenIds()
{
    static QHash<const QObject *, QAccessible::Id> s;
    return s;
}

// The control whose sentence a screen reader was last given the focus on,
// while the keyboard focus has not moved since.
QPointer<QWidget> &sentenceFocus()
{
    static QPointer<QWidget> control;
    static const bool watched = [] {
        QObject::connect(qApp, &QApplication::focusChanged, [] { control = nullptr; });
        return true;
    }();
    (void)watched;
    return control;
}

// One part: it has no object of its own and asks its surface for its data.
class PartInterface : public QAccessibleInterface, public QAccessibleActionInterface, public ShownText {
public:
    PartInterface(SurfaceInterface *surface, int index) : surface_(surface), index_(index) {}
    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    using ShownText::text;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    int index() const { return index_; }
    // Sentences said with this part when it got the focus (a count, a status).
    void setNews(const QString &news) { news_ = news; }
    // Renewed: no longer a child and empty, but still there for a reader
    // that stood on it.
    void retire() { retired_ = true; }

    void *interface_cast(QAccessible::InterfaceType t) override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // What a review reads: the name and the reading, on a surface no cursor
    // walks. A cursor's part is read by its focus (name, then reading), and
    // a text there would make it heard twice.
    QString shownText() const override;
    QRect shownPlace() const override { return rect(); }

private:
    QString reading() const;

    SurfaceInterface *surface_;
    int index_;
    QString news_;
    bool retired_ = false;
};

class SurfaceInterface : public QAccessibleWidget {
public:
    SurfaceInterface(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    ~SurfaceInterface() override
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
        for (const Retired &r : retired_)
            QAccessible::deleteAccessibleInterface(r.id);
    }

    QList<AccessiblePart> parts() const
    {
        const auto it = specs().constFind(object());
        return it == specs().constEnd() || !it->parts ? QList<AccessiblePart>() : it->parts();
    }
    QAccessible::Role partRole() const { return specs().value(object()).role; }
    AccessiblePart part(int index) const
    {
        // A part index can outlast a shrinking list; it then reads as an empty part instead of
        // running past the end.
        const QList<AccessiblePart> all = parts();
        return index >= 0 && index < all.size() ? all[index] : AccessiblePart{};
    }
    QPoint origin() const { return widget()->mapToGlobal(QPoint(0, 0)); }
    QWidget *surfaceWidget() const { return widget(); }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (int(ids_.size()) <= index) {
            auto *part = new PartInterface(const_cast<SurfaceInterface *>(this), int(ids_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(ids_[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == child)
                return int(i);
        return -1;
    }
    // Hands the part out as a new object: a screen reader takes the focus
    // given to it for news and reads it, where a changed name or value of
    // the object it already stands on goes unspoken.
    QAccessibleInterface *renewed(int index) const
    {
        QAccessibleInterface *old = child(index);
        if (!old)
            return nullptr;
        retire(ids_[std::size_t(index)]);
        ids_[std::size_t(index)] = QAccessible::registerAccessibleInterface(
            new PartInterface(const_cast<SurfaceInterface *>(this), index));
        return QAccessible::accessibleInterface(ids_[std::size_t(index)]);
    }
    // When there are fewer parts than before (door 19's rows lose the
    // digits found), the objects of the parts gone are retired alike: the
    // screen reader may stand on one of them.
    void retireBeyond(int count) const
    {
        while (int(ids_.size()) > count) {
            retire(ids_.back());
            ids_.pop_back();
        }
    }
    // The objects a part was before it was renewed stay a while: the
    // screen reader still asks the object it stood on, and takes one gone
    // for a sign that it stands nowhere and reads the whole window again,
    // story and all. It may lag several keys behind a player who presses
    // them quickly, so they stay for seconds, not for a number of keys.
    void retire(QAccessible::Id id) const
    {
        if (QAccessibleInterface *old = QAccessible::accessibleInterface(id))
            static_cast<PartInterface *>(old)->retire();
        retired_.push_back({id, sinceStart()});
    }
    void toldNews() const
    {
        const qint64 now = sinceStart();
        std::erase_if(retired_, [now](const Retired &r) {
            if (now - r.at < kRetiredStayMs)
                return false;
            QAccessible::deleteAccessibleInterface(r.id);
            return true;
        });
    }
    QAccessibleInterface *focusChild() const override
    {
        const int focused = focusedPartOf(widget());
        return focused >= 0 ? child(focused) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Where parts lie in one another (a row and its cells), the smallest
        // under the point is the one meant.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const QList<AccessiblePart> all = parts();
        int found = -1;
        for (int i = 0; i < all.size(); ++i)
            if (all[i].rect.contains(local) &&
                (found < 0 || qint64(all[i].rect.width()) * all[i].rect.height() <
                                  qint64(all[found].rect.width()) * all[found].rect.height()))
                found = i;
        return found < 0 ? nullptr : child(found);
    }

private:
    struct Retired {
        QAccessible::Id id;
        qint64 at; // when it was renewed, in milliseconds since the start
    };
    static constexpr qint64 kRetiredStayMs = 5000;
    static qint64 sinceStart()
    {
        static const QElapsedTimer started = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return started.elapsed();
    }
    mutable std::vector<QAccessible::Id> ids_;
    mutable std::vector<Retired> retired_;
};

bool PartInterface::isValid() const { return retired_ || index_ < surface_->childCount(); }
QWindow *PartInterface::window() const { return surface_->window(); }
QAccessibleInterface *PartInterface::parent() const { return surface_; }
QString PartInterface::reading() const
{
    const AccessiblePart p = surface_->part(index_);
    return p.value.isEmpty() ? p.emptyReading : p.value;
}
QString PartInterface::text(QAccessible::Text t) const
{
    // A retired part is nothing any more: a reader that compares it with its
    // successor (name, role and place) must not take them for one object,
    // or it would not read the successor.
    if (retired_)
        return {};
    switch (t) {
    case QAccessible::Name: return surface_->part(index_).name;
    case QAccessible::Value: return surface_->part(index_).value;
    case QAccessible::Description: {
        const QString said = reading();
        return news_.isEmpty() ? said : said.isEmpty() ? news_ : said + QStringLiteral(". ") + news_;
    }
    default: return {};
    }
}
void *PartInterface::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    if (t == QAccessible::TextInterface && !focusSpecs().contains(surface_->surfaceWidget()))
        return static_cast<QAccessibleTextInterface *>(this);
    return nullptr;
}
QString PartInterface::shownText() const
{
    const QString name = surface_->part(index_).name;
    const QString said = reading();
    return said.isEmpty() ? name : name.isEmpty() ? said : name + QStringLiteral(", ") + said;
}
QRect PartInterface::rect() const
{
    if (retired_)
        return {};
    const AccessiblePart p = surface_->part(index_);
    return p.rect.translated(surface_->origin());
}
QAccessible::Role PartInterface::role() const { return surface_->partRole(); }

QStringList PartInterface::actionNames() const
{
    const AccessiblePart p = surface_->part(index_);
    return p.pressable || p.press ? QStringList{pressAction()} : QStringList{};
}

void PartInterface::doAction(const QString &action)
{
    const AccessiblePart p = surface_->part(index_);
    if (action != pressAction())
        return;
    if (p.press) {
        p.press();
        return;
    }
    if (!p.pressable)
        return;
    // The click goes where the mouse would give it; the surface's own press
    // and release handlers decide what it does.
    // The press may end the window and this interface with it: nothing of
    // either is touched after it.
    const QPointer<QWidget> w = surface_->surfaceWidget();
    const QPointF at = QRectF(p.rect).center();
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    if (!w)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}
QAccessible::State PartInterface::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    const QWidget *w = surface_->surfaceWidget();
    if (focusSpecs().contains(w)) {
        s.focusable = true;
        s.focused = !retired_ && focusedPartOf(w) == index_;
    }
    return s;
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // A bevelled panel is a panel: Qt gives a plain QFrame the role of a
    // frame, which a screen reader takes for a window of its own.
    if (object && object->isWidgetType() && className == QLatin1String("QFrame") && !specs().contains(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    if (!object || !object->isWidgetType() || !specs().contains(object))
        return nullptr;
    // Cells make a table, items a list; anything else is a group of parts.
    const QAccessible::Role partRole = specs().value(object).role;
    const QAccessible::Role role = partRole == QAccessible::Cell       ? QAccessible::Table
                                   : partRole == QAccessible::ListItem ? QAccessible::List
                                                                       : QAccessible::Grouping;
    return new SurfaceInterface(static_cast<QWidget *>(object), role);
}

// What a screen reader is told when the current event is done: the part of
// a surface that gets the focus anew, and the sentences said meanwhile.
// Orca skips a focus event that another follows at once, so all that one key
// brings goes out with one focus: on the part, or on a sentence of its own.
struct News {
    QPointer<QWidget> surface;
    QPointer<QWidget> control;
    QStringList sentences;
    bool due = false;
};

News &news()
{
    static News n;
    return n;
}

void tellNews()
{
    const News n = std::exchange(news(), News{});
    if (!QAccessible::isActive())
        return;
    QString said;
    for (const QString &sentence : n.sentences) {
        if (!said.isEmpty())
            said += said.endsWith(QLatin1Char('.')) || said.endsWith(QLatin1Char('!')) ||
                            said.endsWith(QLatin1Char('?'))
                        ? QStringLiteral(" ")
                        : QStringLiteral(". ");
        said += sentence;
    }
    const int focused = n.surface ? focusedPartOf(n.surface) : -1;
    auto *iface = focused >= 0 ? dynamic_cast<SurfaceInterface *>(QAccessible::queryAccessibleInterface(n.surface))
                               : nullptr;
    if (QAccessibleInterface *part = iface ? iface->child(focused) : nullptr) {
        sentenceFocus() = nullptr;
        static_cast<PartInterface *>(part)->setNews(said);
        QAccessibleEvent e(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
        iface->toldNews();
        return;
    }
    if (said.isEmpty() || !n.control)
        return;
    QWidget *control = n.control;
    if (!spokenIds().contains(control)) {
        spokenIds()[control] = QAccessible::registerAccessibleInterface(new SentenceBox(control));
        QObject::connect(control, &QObject::destroyed, [](QObject *o) {
            if (const auto it = spokenIds().find(o); it != spokenIds().end()) {
                auto *box = static_cast<SentenceBox *>(QAccessible::accessibleInterface(*it));
                if (box && box->sentence)
                    QAccessible::deleteAccessibleInterface(box->sentence);
                QAccessible::deleteAccessibleInterface(*it);
                spokenIds().erase(it);
            }
        });
    }
    const QAccessible::Id boxId = spokenIds().value(control);
    auto *box = static_cast<SentenceBox *>(QAccessible::accessibleInterface(boxId));
    auto *spoken = new SpokenInterface(control, boxId, said);
    const QAccessible::Id previous = std::exchange(box->sentence, QAccessible::registerAccessibleInterface(spoken));
    if (previous)
        QAccessible::deleteAccessibleInterface(previous);
    sentenceFocus() = control;
    QAccessibleEvent e(spoken, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

void newsDue()
{
    if (news().due)
        return;
    news().due = true;
    QTimer::singleShot(0, qApp, &tellNews);
}

} // namespace

void prepareAccessibility()
{
    // After the application's own factories: the last one installed is
    // asked first.
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

void setAccessibleParts(QWidget *surface, const QString &name, AccessiblePartList parts, QAccessible::Role role)
{
    prepareAccessibility();
    specs().insert(surface, PartsSpec{std::move(parts), role});
    QObject::connect(surface, &QObject::destroyed, [](QObject *o) { specs().remove(o); });
    // Whatever asked for the surface's interface before (a name given to it
    // while a screen reader listens) made Qt keep a plain one without the
    // parts; it goes, and the next question gets the parts.
    QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(surface);
    if (cached && !dynamic_cast<SurfaceInterface *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    surface->setAccessibleName(name);
}

QString partsReading(QWidget *surface)
{
    const auto it = specs().constFind(surface);
    if (it == specs().constEnd() || !it->parts)
        return {};
    QStringList said;
    for (const AccessiblePart &p : it->parts()) {
        const QString reading = p.value.isEmpty() ? p.emptyReading : p.value;
        QString line = reading.isEmpty() ? p.name : p.name.isEmpty() ? reading : p.name + QStringLiteral(": ") + reading;
        if (!line.endsWith(QLatin1Char('.')) && !line.endsWith(QLatin1Char('!')) && !line.endsWith(QLatin1Char('?')))
            line += QLatin1Char('.');
        said << line;
    }
    return said.join(QLatin1Char(' '));
}

void accessiblePartsChanged(QWidget *surface)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent e(surface, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&e);
    }
    // The part under the cursor is read again at once, with what it shows
    // now (only while a screen reader listens: no one else needs the new
    // object).
    const int focused = focusedPartOf(surface);
    auto *iface = QAccessible::isActive()
                      ? dynamic_cast<SurfaceInterface *>(QAccessible::queryAccessibleInterface(surface))
                      : nullptr;
    if (iface)
        iface->retireBeyond(iface->childCount());
    if (focused >= 0 && iface && iface->renewed(focused)) {
        news().surface = surface;
        newsDue();
    }
    // What the surface says about itself as a whole (where the player stands,
    // what lies around) is heard when it changes.
    if (!QAccessible::isActive())
        return;
    const QString description = surface->accessibleDescription();
    if (!heardDescriptions().contains(surface))
        QObject::connect(surface, &QObject::destroyed, [](QObject *o) { heardDescriptions().remove(o); });
    QString &heard = heardDescriptions()[surface];
    if (description != heard) {
        heard = description;
        if (!description.isEmpty())
            announce(surface, description);
    }
}

void accessibleValueChanged(QWidget *control, const QVariant &value)
{
    if (!QAccessible::isActive() || !control)
        return;
    QAccessibleValueChangeEvent changed(control, value);
    QAccessible::updateAccessibility(&changed);
    if (sentenceFocus() != control)
        return;
    sentenceFocus() = nullptr;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

namespace {
AnnouncementHandler &announcementHandler()
{
    static AnnouncementHandler handler;
    return handler;
}
} // namespace

AnnouncementHandler setAnnouncementHandler(AnnouncementHandler handler)
{
    return std::exchange(announcementHandler(), std::move(handler));
}

void announce(QWidget *context, const QString &text)
{
    if (!context || text.isEmpty() || !context->isVisible() || !context->isActiveWindow())
        return;
    if (announcementHandler()) {
        announcementHandler()(context, text);
        return;
    }
    if (!QAccessible::isActive())
        return;
    QWidget *control = QApplication::focusWidget();
    if (!control || control->window() != context->window())
        control = context;
    news().control = control;
    news().sentences << text;
    newsDue();
}

void announceStatus(QWidget *line, const QString &text, int minimumSeconds)
{
    struct Said {
        QString text;
        QElapsedTimer since;
    };
    static QHash<const QObject *, Said> said;
    if (!QAccessible::isActive() || !line)
        return;
    if (!said.contains(line))
        QObject::connect(line, &QObject::destroyed, [](QObject *o) { said.remove(o); });
    Said &last = said[line];
    // A line emptied says nothing, but the same text again is news.
    if (text.isEmpty()) {
        last.text.clear();
        return;
    }
    if (text == last.text ||
        (minimumSeconds > 0 && last.since.isValid() && last.since.elapsed() < minimumSeconds * 1000))
        return;
    last.text = text;
    last.since.start();
    announce(line, text);
}

void tellStory(QWidget *window, const QStringList &lines)
{
    // A word broken at a hyphen at the end of a line is joined again.
    QString said;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty())
            continue;
        if (!said.isEmpty() && !said.endsWith(QLatin1Char('-')))
            said += QLatin1Char(' ');
        said += text;
    }
    window->window()->setAccessibleDescription(said);
}

void setAccessibleFocusPart(QWidget *surface, std::function<int()> focusedPart)
{
    focusSpecs().insert(surface, std::move(focusedPart));
    QObject::connect(surface, &QObject::destroyed, [](QObject *o) { focusSpecs().remove(o); });
}

void accessibleFocusChanged(QWidget *surface)
{
    if (!QAccessible::isActive())
        return;
    // A new object each time: the cursor may move within one part (a row of
    // the punch card's column), and a screen reader reads the focus on an
    // object once.
    const int focused = focusedPartOf(surface);
    auto *iface = dynamic_cast<SurfaceInterface *>(QAccessible::queryAccessibleInterface(surface));
    if (iface && focused >= 0 && iface->renewed(focused)) {
        news().surface = surface;
        newsDue();
    }
}

} // namespace ui
