// HTTP requests that are sent on a thread of their own and answered on the frame loop.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    std::string tag;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
};

struct HttpRequest {
    std::string url;
    std::string tag;
    /// Called and destroyed on the frame loop only, so it may own nodes.
    std::function<void(const HttpResponse&)> completed;
    /// A server that takes longer to accept the connection, or to finish the whole transfer, fails it.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(30);
};

class HttpClient {
public:
    HttpClient();
    /// Abandons what is under way, without waiting for any server.
    ~HttpClient();

    void get(HttpRequest request);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

/// The running engine's client.
HttpClient& httpClient();

} // namespace engine
