#include "sources/HISTORYBOX.h"

#include "app/State.h"
#include "platform/gui/ControlKinds.h"
#include "platform/gui/KeysAndActivation.h"
#include "platform/gui/Names.h"
#include "platform/gui/Template.h"
#include "sources/BROWSER.h"
#include "sources/UrlHistory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace sources {

namespace {

const gui::ControlSpec kHistoryBoxSpec{0, "HISTORYBOX", gui::kind::ComboBox, "", 0, 0, 0, 0, gui::style::DropDown};

} // namespace

// The keys of the text field: Enter navigates to the typed address; the arrow keys move
// through the listed entries without navigating. (Left to the combo box, Enter would also
// report a choice from the list when the typed text is listed, and an arrow key a choice.)
class HISTORYBOX::Keys final : public QObject {
public:
    explicit Keys(HISTORYBOX& box) : box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            box_.enterPressed();
            return true;
        case Qt::Key_Up:
            if (alt)
                break;
            box_.stepLine(-1);
            return true;
        case Qt::Key_Down:
            if (alt)
                break;
            box_.stepLine(+1);
            return true;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HISTORYBOX& box_;
};

HISTORYBOX::HISTORYBOX(BROWSER& browserWindow, QWidget* parent)
    : gui::ComboBox(browserWindow, kHistoryBoxSpec, parent)
    , oBrowser_(browserWindow)
    , keys_(std::make_unique<Keys>(*this))
{
    QComboBox* box = combo();
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setDuplicatesEnabled(true);
    box->setMaxVisibleItems(kUrlHistoryMax);
    box->installEventFilter(keys_.get());
    gui::keys::keepReturn(box); // Return opens the typed address
    if (QLineEdit* edit = box->lineEdit())
        edit->installEventFilter(keys_.get());

    app::State& s = app::state();
    s.aUrlHistory.clear();
    s.nUrlHistoryPos = 1;
}

HISTORYBOX::~HISTORYBOX()
{
    if (QComboBox* box = combo()) {
        box->removeEventFilter(keys_.get());
        if (QLineEdit* edit = box->lineEdit())
            edit->removeEventFilter(keys_.get());
    }
}

void HISTORYBOX::UPDATEHISTORY()
{
    app::State& s = app::state();
    updateUrlHistory(s.aUrlHistory, s.nUrlHistoryPos, CURRENTTEXT().toStdString());
    const QStringList listed = gui::linesFromTable(listedUrlHistory(s.aUrlHistory, s.nUrlHistoryPos));
    fill(listed);
    setText(listed.value(0));
}

void HISTORYBOX::BACK()
{
    app::State& s = app::state();
    if (const auto url = stepUrlHistoryBack(s.aUrlHistory, s.nUrlHistoryPos))
        oBrowser_.JUMP(QString::fromStdString(*url));
}

void HISTORYBOX::FORWARD()
{
    app::State& s = app::state();
    if (const auto url = stepUrlHistoryForward(s.aUrlHistory, s.nUrlHistoryPos))
        oBrowser_.JUMP(QString::fromStdString(*url));
}

// Enter in the text field: the typed address is navigated to as typed and, since JUMP always
// succeeds, enters the history at once, before the page has loaded.
void HISTORYBOX::enterPressed()
{
    if (combo()->view() && combo()->view()->isVisible())
        return;
    window().guarded(QStringLiteral("HISTORYBOX"), [this] {
        if (oBrowser_.JUMP(CURRENTTEXT()))
            UPDATEHISTORY();
    });
}

// Steps from the line on show: the one chosen last, else the one the field's text names (the
// list is filled with no line chosen and the current entry in the field), so that the first
// Down shows the entry behind the current one.
void HISTORYBOX::stepLine(int delta)
{
    const int from = currentItemNo() > 0 ? currentItemNo() : findItem(text());
    const int line = from + delta;
    if (line >= 1 && line <= itemCount())
        setCurrentItemNo(line);
}

} // namespace sources
