#include "sources/ADD_ADDITION.h"

#include "app/Images.h"
#include "app/State.h"
#include "kb/TitleUrl.h"
#include "kb/VisitTrace.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/xbase/Table.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/DiscLinkTable.h"

namespace sources {

namespace {

const QString kCaption = QStringLiteral("Add a new web site reference");

// The width of BOOK_URL in OVRIM.DBT.
constexpr int kBookUrlWidth = 256;

void setFramePointerArrow()
{
    if (gui::ShellWindow* frame = app::state().oMainShell)
        frame->setPointer(gui::Pointer::Arrow);
}

} // namespace

ADD_ADDITION::ADD_ADDITION(gui::Window* ownerWindow) : gui::DataDialog(ownerWindow, resources::addAddition())
{
    on("ADDBUTTON", &ADD_ADDITION::ADDBUTTON);
    on("CANCELBUTTON", &ADD_ADDITION::CANCELBUTTON);
    init();
    setCaption(kCaption);
    setLabel({QStringLiteral("ADD_ADDITION"), kCaption, {}, {}});
    setIcon(app::DARKBLUE());
    setSmallIcon(app::DISCIP16());
}

void ADD_ADDITION::ADDBUTTON()
{
    const std::string description = control<gui::SingleLineEdit>("SINGLELINEEDIT1").text().toStdString();
    const std::string url = control<gui::SingleLineEdit>("SINGLELINEEDIT2").text().toStdString();
    gui::Window* ownerWindow = owner();

    if (description.empty() || url.empty()) {
        closeDialog();
        setFramePointerArrow();
        if (ownerWindow && !ownerWindow->isDestroyed())
            ownerWindow->repaint();
        return;
    }

    // An address too long for the row is refused before anything changes, so the reader can
    // shorten it.
    if (!kb::composeTitleUrl(description, url, kBookUrlWidth)) {
        gui::messageBox(this, kCaption, QStringLiteral("This address is too long to be kept as one of your links."),
                        gui::BoxButtons::Ok, gui::BoxIcon::Warning);
        return;
    }
    auto& trace = app::state().oOvrimDbt;
    if (!trace || !trace->isOpen())
        throw xbase::Error("OVRIM.DBT", "the visit and bookmark trace is not open");

    // The disciplinary window reads the reader's links only when it opens: close it. When it
    // owns this dialog the dialog goes with it; the row is still written below.
    if (gui::ShellWindow* frame = app::state().oMainShell) {
        const QString discCaption = QString::fromUtf8(kDiscCaption.data(), static_cast<qsizetype>(kDiscCaption.size()));
        for (gui::Window* child : frame->children())
            if (child->caption() == discCaption)
                child->endWindow();
    }

    kb::appendUrlTrace(*trace, description, url, kb::UrlTraceLevel::ADDED_SITE, rtl::localDate(rtl::clock().now()));
    closeDialog();
    setFramePointerArrow();
}

void ADD_ADDITION::CANCELBUTTON() { closeDialog(); }

void ADD_ADDITION::closeDialog()
{
    if (!isDestroyed())
        endDialog();
}

} // namespace sources
