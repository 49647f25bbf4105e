/*
 * Keeps the single Shared instance that shared() returns. resetShared replaces it with a default
 * one, so a reference taken from shared() before a reset must not be used after it. SEND2CLIP puts
 * cTransferText on the clipboard and logs both the old and the new text.
 */
#include "compare/Shared.h"

#include "platform/gui/Clipboard.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ShellWindow.h"

namespace compare {

namespace {
std::unique_ptr<Shared> g_shared = std::make_unique<Shared>();
}

Shared& shared() { return *g_shared; }
void resetShared() { g_shared = std::make_unique<Shared>(); }

void RTFSTUFF() {}
void RTFCLEAR() {}

void SEND2CLIP()
{
    auto& g = shared();
    gui::Clipboard clipboard;
    const auto add = [&](const std::string& text) {
        // A text is skipped when an earlier entry begins with it. Example: with "Law of ..."
        // logged, "Law" is not added.
        for (const auto& entry : g.aClipboardTrace)
            if (entry.starts_with(text))
                return;
        g.aClipboardTrace.push_back(text);
    };
    add(clipboard.retrieveString().toStdString());
    clipboard.clear();
    clipboard.insert(QString::fromStdString(g.cTransferText));
    add(g.cTransferText);
}

void CLIPMESSAGE()
{
    gui::messageBox(shared().oMainShell, "Contents copied to the Clipboard.", " ");
}

void CHECKFREQUENT() {}
void CHECKFUTURE() {}
void CHECKINSTANCES() {}
void CHECKPURGE() {}
void CHECKTRACE() {}
void CHECKVIEWS() {}

} // namespace compare
