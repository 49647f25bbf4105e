#pragma once
// The web-browser control that a browser window hosts: a widget that shows one page at a time,
// with the operations and events the window relies on. The engine's control and a fake for
// tests share this interface.
//
// Events reach their receivers through the event loop, never from inside an operation: a
// title change in particular always arrives after the call that asked for the page returns.

#include <QWidget>

namespace web {

class BrowserControl : public QWidget {
    Q_OBJECT

public:
    explicit BrowserControl(QWidget* parent = nullptr);
    ~BrowserControl() override;

    BrowserControl(const BrowserControl&) = delete;
    BrowserControl& operator=(const BrowserControl&) = delete;

    // Starts loading the address. An empty address shows a blank page; an address without a
    // scheme is completed as a browser's address field would complete it. An address outside
    // the address gate (AddressGate.h) is not loaded: NavigationRefused reports it.
    virtual void Navigate(const QString& url) = 0;
    // Stops loading.
    virtual void Stop() = 0;
    // Reloads the page completely, from the server rather than from cached copies.
    virtual void Refresh() = 0;
    // Goes to the search page (searchPageUrl()).
    virtual void GoSearch() = 0;
    // The address of the page shown, fully percent-encoded (so it holds no blanks).
    virtual QString LocationURL() const = 0;
    // The title of the page shown.
    virtual QString LocationName() const = 0;

signals:
    // Status text for the status bar: the address of the link under the pointer, empty when
    // the pointer leaves it.
    void StatusTextChange(const QString& text);
    // A page has started loading (never for an address the control refuses).
    void DownloadBegin();
    // Loading has ended: finished, failed or stopped.
    void DownloadComplete();
    // A property of the control changed; the name says which ("LocationURL").
    void PropertyChange(const QString& property);
    // The page's title changed.
    void TitleChange(const QString& text);
    // The control refused to show the address (outside the address gate), whoever asked for
    // it: the window, a link or form in the page, a redirect or a script; or the engine refused
    // a link or form of a web page by itself (the page on view stays); or the engine refused a
    // redirect by itself (URL is the address redirected from, whose error page the engine shows).
    void NavigationRefused(const QString& url);
};

// Name of the environment variable that replaces the built-in search page.
inline constexpr const char* kSearchPageVariable = "VELMORAN_SEARCH_URL";

// The page GoSearch opens: the variable's address when it is set and not blank, otherwise a
// web search engine that keeps no profile of the reader.
QString searchPageUrl();

} // namespace web
