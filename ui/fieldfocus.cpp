#include "ui/fieldfocus.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace ui {

namespace {
class FieldFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A widget is polished once, before it is first shown.
        if (event->type() == QEvent::Polish)
            if (auto *field = qobject_cast<QLineEdit *>(watched); field && !field->hasFocus() &&
                                                                   !field->hasSelectedText())
                field->setCursorPosition(field->cursorPosition()); // tells the caret where it stands
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void prepareFieldFocus()
{
    static const bool installed = [] {
        qApp->installEventFilter(new FieldFocus(qApp));
        return true;
    }();
    (void)installed;
}

} // namespace ui
