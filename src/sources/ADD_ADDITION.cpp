#include "sources/ADD_ADDITION.h"

#include "app/Images.h"
#include "app/State.h"
#include "kb/VisitTrace.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/SingleLineEdit.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateText.h"
#include "platform/rtl/Text.h"
#include "platform/web/AddressGate.h"
#include "platform/xbase/Nfc.h"
#include "platform/xbase/Table.h"
#include "resources/DisciplinaryTemplates.h"
#include "sources/DiscLinkTable.h"

#include <QUrl>

#include <optional>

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

// The address as the row keeps it: an http or https address that names a host, in its encoded
// form (the host in ACE, path and query percent-encoded), which Windows-1252 holds whole, so the
// row opens the page the reader typed. Nothing for any other text: such a row could never open.
std::optional<std::string> storableAddress(const std::string& typed)
{
    const QUrl url(QString::fromStdString(rtl::alltrim(typed)), QUrl::TolerantMode);
    if (!web::isWebPage(url))
        return std::nullopt;
    return url.toEncoded().toStdString();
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
    // In composed form, as the row will hold it: each letter counts once however it was typed.
    const std::string description = xbase::composed(control<gui::SingleLineEdit>("SINGLELINEEDIT1").text().toStdString());
    const std::string url = control<gui::SingleLineEdit>("SINGLELINEEDIT2").text().toStdString();
    gui::Window* ownerWindow = owner();

    if (description.empty() || url.empty()) {
        closeDialog();
        setFramePointerArrow();
        if (ownerWindow && !ownerWindow->isDestroyed())
            ownerWindow->repaint();
        return;
    }

    // What cannot be stored whole is refused before anything changes; the dialog stays with
    // the texts, so the reader can mend them.
    const std::optional<std::string> address = storableAddress(url);
    if (!address) {
        gui::messageBox(this, kCaption,
                        QStringLiteral("Only web addresses that begin with http:// or https:// and name a site can be "
                                       "kept, as in the example above."),
                        gui::BoxButtons::Ok, gui::BoxIcon::Warning);
        return;
    }
    // Each character of the description takes one character of the row, whatever it is; the
    // address takes its stored, encoded length, which can be several times what was typed. So
    // the count to remove is given for the description, which must keep one character; when that
    // cannot make room, the address alone is too long.
    const auto descriptionLength = static_cast<long long>(rtl::length(rtl::alltrim(description)));
    const auto excess = descriptionLength + static_cast<long long>(rtl::length(" | ") + rtl::length(*address))
                        - kBookUrlWidth;
    if (excess > 0) {
        const QString text = excess < descriptionLength
                                 ? QStringLiteral("The description and the address are too long to be kept together. "
                                                  "Please remove %1 character(s) from the description.")
                                       .arg(excess)
                                 : QStringLiteral("The description and the address are too long to be kept together. "
                                                  "The address is too long once stored in its web form.");
        gui::messageBox(this, kCaption, text, gui::BoxButtons::Ok, gui::BoxIcon::Warning);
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

    kb::appendUrlTrace(*trace, description, *address, kb::UrlTraceLevel::ADDED_SITE,
                       rtl::localDate(rtl::clock().now()));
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
