#pragma once
// A FIFO for tests of code that must not wait for one: whoever opens it for reading waits for a
// writer that never comes.
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

class Fifo {
public:
    explicit Fifo(std::string path) : path_(std::move(path))
    {
        if (::mkfifo(path_.c_str(), 0666) != 0)
            throw std::runtime_error("cannot make the FIFO " + path_);
    }

    const std::string& path() const { return path_; }

    // Runs work on a thread of its own; true when it ends within five seconds. Work that still
    // waits then is let go by a writer that opens the FIFO and goes, so that the test can end.
    bool endsAtOnce(const std::function<void()>& work) const
    {
        std::future<void> running = std::async(std::launch::async, work);
        const bool ended = running.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        if (!ended)
            ::close(::open(path_.c_str(), O_WRONLY | O_NONBLOCK));
        running.get();
        return ended;
    }

private:
    std::string path_;
};

}  // namespace testing_support
