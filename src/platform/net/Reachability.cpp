/*
 * Decides whether the Internet is reachable by trying TCP connections to a list of hosts taken
 * from an environment variable or from a built-in list. Host text is split on commas and parsed
 * into names and ports. canConnect runs the name lookup on a detached thread and waits for it
 * until a deadline, then tries each resolved address with a non-blocking connect bounded by that
 * same deadline. The waiting caller and the lookup thread share only the Lookup record, guarded by
 * its mutex.
 */
#include "platform/net/Reachability.h"

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

namespace {

using Clock = std::chrono::steady_clock;

// Port given to an entry that names none: "localhost" becomes localhost on port 443.
constexpr std::uint16_t kDefaultPort = 443;

// Strips spaces, tabs and line breaks from both ends: "  a b \n" gives "a b", and an all-blank
// text gives the empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Accepts only a whole decimal number from 1 to 65535, because from_chars must consume every
// character: "8080" gives 8080, while "", "0", "65536" and "80x" give nullopt.
std::optional<std::uint16_t> parsePort(std::string_view text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1
        || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// One entry: "name", "name:port", "[v6 address]" or "[v6 address]:port".
std::optional<Host> parseHost(std::string_view entry)
{
    if (entry.empty())
        return std::nullopt;
    std::string_view name = entry;
    std::string_view port;
    bool hasPort = false;
    // Bracketed form: "[::1]:8081" gives name "::1" and port 8081. "[]" is rejected, and so is any
    // text after "]" that does not start with ":".
    if (entry.front() == '[') {
        const auto close = entry.find(']');
        if (close == std::string_view::npos || close == 1)
            return std::nullopt;
        name = entry.substr(1, close - 1);
        const auto rest = entry.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return std::nullopt;
            port = rest.substr(1);
            hasPort = true;
        }
    } else if (const auto colon = entry.find(':');
               colon != std::string_view::npos && entry.find(':', colon + 1) == std::string_view::npos) {
        name = entry.substr(0, colon);
        port = entry.substr(colon + 1);
        hasPort = true;
    }
    // A bare address with several colons is an IPv6 address without a port.
    name = trimmed(name);
    if (name.empty())
        return std::nullopt;
    Host host{std::string(name), kDefaultPort};
    if (hasPort) {
        const auto value = parsePort(trimmed(port));
        // A bad port drops the whole entry; it does not fall back to the default port.
        if (!value)
            return std::nullopt;
        host.port = *value;
    }
    return host;
}

// The outcome of a name lookup that runs on its own thread, so that a slow resolver cannot
// hold the caller past its time-out. The thread owns a share of it and frees the addresses
// when it is the last one out.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    // Set under the mutex together with status and addresses. The waiter's predicate reads it, so
    // a spurious wake-up is not taken for a result.
    bool finished = false;
    int status = EAI_FAIL;
    addrinfo* addresses = nullptr;

    // Runs when the last share goes, whether that is the caller that stopped waiting or a thread
    // finishing late, so the address list is freed once.
    ~Lookup()
    {
        if (addresses)
            ::freeaddrinfo(addresses);
    }
};

std::shared_ptr<Lookup> startLookup(const Host& host)
{
    auto lookup = std::make_shared<Lookup>();
    // The name and port are copied into the thread as strings, so the thread does not depend on
    // the Host outliving the call. Detaching lets the caller leave at its deadline while
    // getaddrinfo goes on.
    std::thread([lookup, name = host.name, service = std::to_string(host.port)] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        // The service is always digits, hence AI_NUMERICSERV. AF_UNSPEC asks for both IPv4 and
        // IPv6 addresses, and SOCK_STREAM asks for TCP.
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* addresses = nullptr;
        const int status = ::getaddrinfo(name.c_str(), service.c_str(), &hints, &addresses);
        std::lock_guard lock(lookup->mutex);
        lookup->status = status;
        lookup->addresses = addresses;
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();
    return lookup;
}

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A deadline already passed gives 0, which makes poll return at once instead of blocking.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Closes its descriptor on every return path of connectsBefore.
class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool connectsBefore(const addrinfo& address, Clock::time_point deadline)
{
    Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                           address.ai_protocol));
    if (socket.fd() < 0)
        return false;
    // A non-blocking connect can succeed at once; otherwise EINPROGRESS means the result comes
    // later.
    if (::connect(socket.fd(), address.ai_addr, address.ai_addrlen) == 0)
        return true;
    if (errno != EINPROGRESS)
        return false;
    for (;;) {
        pollfd waiting{socket.fd(), POLLOUT, 0};
        // Writability signals that the connect has finished, whether it worked or not. After EINTR
        // the wait is retried with the time then left.
        const int ready = ::poll(&waiting, 1, millisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false; // time-out or failure of poll itself
        int error = 0;
        socklen_t length = sizeof error;
        // SO_ERROR holds the connect's own outcome; 0 means the connection was made.
        if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            return false;
        return error == 0;
    }
}

} // namespace

std::vector<Host> defaultReachabilityHosts()
{
    return {
        {"www.wikipedia.org", 443},
        {"www.cloudflare.com", 443},
        {"www.google.com", 443},
    };
}

std::vector<Host> parseHostList(std::string_view text)
{
    std::vector<Host> hosts;
    // Example: "a:1, ,b:0,c" yields a:1 and c:443. The blank entry and the zero port are dropped,
    // and a trailing comma leaves an empty text that ends the loop.
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto entry = trimmed(text.substr(0, comma));
        if (auto host = parseHost(entry))
            hosts.push_back(std::move(*host));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return hosts;
}

std::vector<Host> reachabilityHosts()
{
    const char* value = std::getenv(kReachHostsVariable);
    // A variable that is set but blank counts as unset. A non-blank variable whose entries all
    // fail to parse gives an empty list, so no host is tried.
    if (value && !trimmed(value).empty())
        return parseHostList(value);
    return defaultReachabilityHosts();
}

bool canConnect(const Host& host, std::chrono::milliseconds timeout)
{
    // One deadline covers the lookup and every address, so a host takes about one time-out at
    // most, however many addresses it resolves to.
    const auto deadline = Clock::now() + timeout;
    const auto lookup = startLookup(host);
    std::unique_lock lock(lookup->mutex);
    // On time-out the share held here is dropped, and the thread frees the addresses when it
    // finishes.
    if (!lookup->done.wait_until(lock, deadline, [&] { return lookup->finished; }))
        return false;
    if (lookup->status != 0)
        return false;
    // The lock stays held while connecting; by now the thread has stored its result and touches
    // the record no more.
    for (const addrinfo* address = lookup->addresses; address; address = address->ai_next) {
        if (Clock::now() >= deadline)
            return false;
        if (connectsBefore(*address, deadline))
            return true;
    }
    return false;
}

std::optional<std::size_t> firstReachableHost(const std::vector<Host>& hosts,
                                              std::chrono::milliseconds timeoutPerHost)
{
    // Hosts are tried one after another, so the worst case is one time-out per host: 3 hosts at
    // 4000 ms wait up to 12 s.
    for (std::size_t i = 0; i < hosts.size(); ++i)
        if (canConnect(hosts[i], timeoutPerHost))
            return i;
    return std::nullopt;
}

bool isInternetReachable()
{
    return firstReachableHost(reachabilityHosts()).has_value();
}

} // namespace net
