/*
 * Runs a blocking HTTP download on a detached thread and passes the outcome to the frame loop
 * through a State that both sides share. Get sets the deadline and starts the thread; Download
 * gathers the answer in its own locals and publishes it through Finish. The waiting calls go
 * through Check, which ends an overdue request even while the thread is stuck. The result getters
 * do not look at the deadline, so poll isDone or wait before reading them.
 */
#include "engine/platform/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <httplib.h>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// Shared with the download thread, which may outlive the request object (it then stops at its next chance).
// The first to finish wins: the thread with its answer, or a reader that finds the deadline passed (a peer
// that trickles headers can hold the thread in the library's reads, but never the game).
struct WebRequest::State {
  mutable std::mutex mutex;
  mutable std::condition_variable finished;
  std::atomic<bool> done{false};
  std::atomic<bool> abandoned{false};
  // Written by Get before the thread starts and only read afterwards, so it needs no lock.
  Clock::time_point deadline;
  std::vector<uint8_t> bytes;
  std::string error;
  int status = 0;

  void Finish(std::vector<uint8_t> body, std::string why, int code) {
    {
      const std::lock_guard lock(mutex);
      // A late finisher leaves here; overwriting would change data that a reader may already hold
      // by reference.
      if (done) return;
      bytes = std::move(body);
      error = std::move(why);
      status = code;
      // Stored last: a reader that sees true without the lock also sees the three fields written
      // above.
      done = true;
    }
    finished.notify_all();
  }
  bool Check() {
    if (!done && Clock::now() > deadline) Finish({}, "timed out", 0);
    // Reads the flag again, since the thread may have finished first and its answer then stands.
    return done;
  }
};

namespace {

struct Address {
  std::string origin;  // scheme://host[:port]
  std::string target;  // /path?query
};

bool SplitAddress(const std::string& url, Address& out) {
  const bool http = url.starts_with("http://");
  const bool https = url.starts_with("https://");
  if (!http && !https) return false;
  const size_t hostStart = http ? 7 : 8;
  // The host ends at the first of these, so a query without a path is still split off.
  const size_t pathStart = url.find_first_of("/?#", hostStart);
  out.origin = url.substr(0, pathStart);
  if (out.origin.size() == hostStart) return false;
  // Refuses blanks and control characters, so no line break can reach the request line. Unsigned,
  // because bytes above 0x7f could otherwise be negative and pass for control characters.
  for (const unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  out.target = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  if (const size_t hash = out.target.find('#'); hash != std::string::npos) out.target.erase(hash);
  // For host?x=1 the target "?x=1" becomes "/?x=1"; for host#top the fragment is gone and the
  // empty rest becomes "/".
  if (out.target.empty() || out.target.front() != '/') out.target.insert(out.target.begin(), '/');
  return true;
}

std::chrono::microseconds Micros(double seconds) {
  // Negative times count as zero; 1.5 gives 1500000.
  return std::chrono::microseconds(static_cast<int64_t>(std::max(0.0, seconds) * 1e6));
}

void Download(const std::shared_ptr<WebRequest::State>& state, const std::string& url, const WebRequestOptions& options) {
  const auto deadline = Clock::now() + Micros(options.timeoutSeconds);
  std::vector<uint8_t> body;
  std::string error;
  int status = 0;

  Address address;
  if (!SplitAddress(url, address)) {
    error = "not an http or https address";
  } else {
    httplib::Client client(address.origin);
    if (!client.is_valid()) {
      error = "the address cannot be used";
    } else {
      const auto connect = Micros(std::min(options.connectTimeoutSeconds, options.timeoutSeconds));
      const auto whole = Micros(options.timeoutSeconds);
      client.set_connection_timeout(connect);
      client.set_read_timeout(whole);
      client.set_write_timeout(whole);
      client.set_follow_location(true);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
      client.enable_server_certificate_verification(true);  // an https peer must prove who it is
#endif
      bool tooLarge = false;
      bool timedOut = false;
      // The read time-out bounds a single wait, not the whole transfer, so a slow but steady peer
      // is cut off here, between pieces.
      const auto keepGoing = [&] {
        if (state->abandoned) return false;
        if (Clock::now() > deadline) {
          timedOut = true;
          return false;
        }
        return true;
      };
      const auto result = client.Get(
          address.target, httplib::Headers{},
          [&](const httplib::Response& response) {
            status = response.status;
            // Refuses a declared oversize before any of the body is read. The header may be
            // absent, so the receiver below counts as well.
            if (response.has_header("Content-Length")) {
              const auto declared = response.get_header_value<uint64_t>("Content-Length");
              if (declared > options.maxBytes) {
                tooLarge = true;
                return false;
              }
            }
            return keepGoing();
          },
          [&](const char* data, size_t length) {
            // Tested before appending, so the body stays within the bound: with a limit of 1000,
            // 900 held and 200 arriving stops the download.
            if (body.size() + length > options.maxBytes) {
              tooLarge = true;
              return false;
            }
            body.insert(body.end(), data, data + length);
            return keepGoing();
          });
      // A callback that returns false shows up in the library's result only as a cancelled
      // request, so the flags are asked first for the real reason.
      if (tooLarge) {
        error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
      } else if (timedOut) {
        error = "timed out";
      } else if (!result) {
        error = httplib::to_string(result.error());
      } else if (result->status < 200 || result->status > 299) {
        status = result->status;
        error = "HTTP " + std::to_string(result->status);
      }
    }
  }
  // A partial body or the page of an HTTP error is dropped, so bytes are present only on success.
  if (!error.empty()) body.clear();
  state->Finish(std::move(body), std::move(error), status);
}

}  // namespace

WebRequest::WebRequest(std::string url) : url_(std::move(url)), state_(std::make_shared<State>()) {}

// Only raises the flag and does not wait; the thread's own shared_ptr keeps the State alive until
// it ends.
WebRequest::~WebRequest() { state_->abandoned = true; }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
  // The constructor is private, which make_shared could not call.
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url)));
  // A little grace past the library's own time-outs, so that its answer wins when it has one.
  request->state_->deadline = Clock::now() + Micros(options.timeoutSeconds + 1.0);
  try {
    // The thread gets its own copies of the address and the options, so it never touches the
    // request object.
    std::thread(Download, request->state_, request->url_, options).detach();
  } catch (const std::system_error& e) {
    // A thread that cannot start still gives a finished request, so callers handle one kind of
    // failure.
    request->state_->Finish({}, std::string("cannot start the download: ") + e.what(), 0);
  }
  return request;
}

bool WebRequest::isDone() const { return state_->Check(); }

// The fields below are written once, before `done` is set, and never again: reading them after seeing
// `done` needs no lock.
const std::vector<uint8_t>& WebRequest::bytes() const {
  // Gives the reference something lasting to point to before the download is done.
  static const std::vector<uint8_t> kNone;
  return state_->done ? state_->bytes : kNone;
}

std::string WebRequest::text() const {
  const auto& b = bytes();
  return {b.begin(), b.end()};
}

const std::string& WebRequest::error() const {
  static const std::string kPending = "not done";
  return state_->done ? state_->error : kPending;
}

int WebRequest::statusCode() const { return state_->done ? state_->status : 0; }

WaitUntil WebRequest::Wait() const {
  // Captures the State and not the request, so the condition stays valid if the request is
  // destroyed during the wait.
  return WaitUntil{[state = state_] { return state->Check(); }};
}

bool WebRequest::WaitFor(std::chrono::milliseconds limit) const {
  // Never sleeps past the deadline, even with a longer limit.
  const auto until = std::min(Clock::now() + limit, state_->deadline);
  {
    std::unique_lock lock(state_->mutex);
    state_->finished.wait_until(lock, until, [&] { return state_->done.load(); });
  }
  // Must run after the lock above is released: Check may call Finish, which locks the same
  // non-recursive mutex.
  return state_->Check();
}

}  // namespace engine
