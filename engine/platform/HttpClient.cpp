/*
 * Runs GET transfers on one background thread through a curl multi handle. Worker::get keeps the
 * request and its callback in a map that belongs to the frame loop, then queues a Transfer under
 * the mutex; the thread takes it over, drives it and posts the answer back by id. Callbacks thus
 * stay on the frame loop, and an answer that outlives its client finds the map gone and is
 * dropped. The map has no lock, so calls to get and the client's destruction belong on the frame
 * loop.
 */
#include "platform/HttpClient.h"

#include "platform/FrameQueue.h"

#include <algorithm>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int longestPollMilliseconds = 60'000;
constexpr std::size_t largestBody = std::size_t{1} << 20;

/// One GET. It holds nothing of the game's, so it may end on either thread.
struct Transfer {
    unsigned id = 0;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::string body;
};

/// Taking fewer bytes than were offered fails the transfer.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* destination)
{
    std::string& body = *static_cast<std::string*>(destination);
    // The sum is tested before anything is stored: with 1,048,000 bytes held and 1,000 offered, it
    // passes 1,048,576, so curl ends the transfer with a write error.
    if (body.size() + count > largestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

void configure(Transfer& transfer, const HttpRequest& request)
{
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http");
    // To curl, 0 would mean no limit at all.
    const auto milliseconds = [](std::chrono::milliseconds limit) {
        return std::max<long>(limit.count(), 1);
    };
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, milliseconds(request.transferTimeout));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a transfer waits for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    // Curl keeps this address, so a Transfer must not move while its handle is in use; passing it
    // about by unique_ptr keeps it in place.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
}

HttpResponse responseOf(Transfer& transfer, CURLcode result)
{
    HttpResponse response{.body = std::move(transfer.body)};
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &response.code);
    // A failed transfer outranks the status, so a reply cut off after a 200 still fails. Otherwise
    // 204 / 100 is 2 and succeeds, while 301 gives 3 and fails, since redirects aren't followed.
    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (response.code / 100 != 2)
        response.error = "The server answered " + std::to_string(response.code);
    response.succeeded = response.error.empty();
    return response;
}

} // namespace

class HttpClient::Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Worker()
    {
        // The stop comes before the wakeup, or the thread could wake, see no stop and sleep again.
        // The handles are touched only after the join, because the thread uses them without a
        // lock.
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : active_)
            curl_multi_remove_handle(multi_, handle);
        active_.clear();
        curl_multi_cleanup(multi_);
    }

    void get(HttpRequest request)
    {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = ++lastId_;
        configure(*transfer, request);
        unanswered_->emplace(transfer->id, std::move(request));

        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    using Requests = std::map<unsigned, HttpRequest>;

    void run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            startWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
                finish(message->easy_handle, message->data.result);
            // A wakeup that comes before this call still ends it at once, so a request queued
            // since startWaiting doesn't wait for the timeout.
            curl_multi_poll(multi_, nullptr, 0, longestPollMilliseconds, nullptr);
        }
    }

    void startWaiting()
    {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            CURL* handle = transfer->handle.get();
            curl_multi_add_handle(multi_, handle);
            active_.emplace(handle, std::move(transfer));
        }
    }

    void finish(CURL* handle, CURLcode result)
    {
        // This invalidates curl's message about the transfer, so the result has to be passed in by
        // value.
        curl_multi_remove_handle(multi_, handle);
        const std::unique_ptr<Transfer> transfer = std::move(active_.extract(handle).mapped());
        postToFrameLoop([unanswered = std::weak_ptr(unanswered_), id = transfer->id,
                         response = responseOf(*transfer, result)]() mutable {
            const std::shared_ptr<Requests> requests = unanswered.lock();
            if (!requests)
                return;
            // The request leaves the map before its callback runs, since the callback may call get
            // and change the map.
            const HttpRequest request = std::move(requests->extract(id).mapped());
            response.tag = request.tag;
            if (request.completed)
                request.completed(response);
        });
    }

    // The frame loop's.
    const std::shared_ptr<Requests> unanswered_ = std::make_shared<Requests>();
    unsigned lastId_ = 0;

    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;

    // The thread's.
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> active_;
    std::jthread thread_;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::get(HttpRequest request)
{
    if (!worker_)
        worker_ = std::make_unique<Worker>();
    worker_->get(std::move(request));
}

} // namespace engine
