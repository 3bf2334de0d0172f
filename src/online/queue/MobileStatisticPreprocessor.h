#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/statistic/IStatisticPreprocessor.h"
#include "platform/core/EventDispatcher.h"
#include "platform/device/NetworkType.h"

namespace tovik {

class AnalyticsApi;
class LocalStore;
class SqlWorker;
struct SqlResult;
class Timer;
class TimerService;

/// The analytics send queue: every message of the client is written to a table of a local database, and the stored
/// messages go out one at a time, oldest first, on Wi-Fi only. A row leaves the table only once its send has
/// succeeded, so messages outlive restarts and times without a network. A device that has gone more than seven days
/// without a successful send and is then found off Wi-Fi switches analytics off for good.
///
/// The database works on a thread of its own (`SqlWorker`), one statement at a time, and each statement ends on a
/// later poll of the timers; messages handed over meanwhile are held and written together before the queue goes
/// idle. A failed send keeps its row and is tried again after a pause
/// that doubles with each failure in a row, from `FIRST_RETRY_MS` to `LAST_RETRY_MS`. A stored message that cannot
/// be read is dropped. Must be made by `make<MobileStatisticPreprocessor>(...)`.
class MobileStatisticPreprocessor final : public Object, public IStatisticPreprocessor {
public:
    static constexpr const char* CONFIG_STORE = "morvaneConfig";
    static constexpr const char* LAST_SEND_KEY = "lastStatisticSendData";
    static constexpr const char* DEPRECATED_KEY = "deprecatedStatistic";
    static constexpr const char* DATABASE_FILE = "stat_queue.db";
    /// Seven days without a successful send, in milliseconds.
    static constexpr double DEPRECATION_MS = 604800000;
    static constexpr double FIRST_RETRY_MS = 1000;
    static constexpr double LAST_RETRY_MS = 300000;
    /// A send not answered by then counts as failed.
    static constexpr double SEND_TIMEOUT_MS = 90000;
    /// Messages held in memory at most, while the database is not open; the oldest go first.
    static constexpr std::size_t MAX_HELD = 1000;
    /// Rows written by one statement of a held batch.
    static constexpr std::size_t ROWS_PER_INSERT = 200;

    struct Setup {
        std::filesystem::path databaseFile;
        /// The store "morvaneConfig"; none keeps its two keys for the run only.
        LocalStore* config = nullptr;
        /// The client whose raw send delivers the stored messages and whose "complete", "ioError" and "error" tell
        /// how each went.
        std::shared_ptr<AnalyticsApi> client;
        /// The network type now, as the device sees it; no network when not given.
        std::function<NetworkType()> networkType;
        /// What raises "networkChange" when the device's network changes (the device), or none.
        EventDispatcher* networkEvents = nullptr;
        /// Where statements end and pauses count; the shared service when not given.
        TimerService* timers = nullptr;
        bool verbose = false;
    };

    explicit MobileStatisticPreprocessor(Setup setup);
    ~MobileStatisticPreprocessor() override;

    void sendMessage(const std::string& messageType, const Value& params) override;

    [[nodiscard]] bool deprecated() const { return deprecated_; }
    [[nodiscard]] bool databaseOpen() const { return open_; }
    [[nodiscard]] bool statementRunning() const { return running_; }
    /// Whether the database has work given and not yet answered: its opening or a statement.
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool messageInFlight() const { return inFlight_; }
    [[nodiscard]] std::size_t heldCount() const { return held_.size(); }
    /// Failed sends in a row.
    [[nodiscard]] int failures() const { return failures_; }

    /// Gives the held messages to the database at once, as before exit; they are written before it closes.
    void flushHeld();
    void dispose() override;

protected:
    void created() override;

private:
    enum class Step { Create, Insert, InsertHeld, Count, FirstRow, DeleteFirst, DeletePending };
    struct Held {
        std::string type;
        Value params;
    };

    void onOpened(bool ok, const std::string& error);
    void run(Step step, std::string sql, const Value& parameters = {});
    void finished(Step step, const SqlResult& result);
    /// Writes what is held, or lets the queue rest.
    void idle();
    void insertHeld();
    void nextRow();
    void sendRow(const Value& row);

    void onSendSucceeded();
    void onSendFailed();
    void onNetworkChange();
    void listenForNetwork();
    void switchOff();
    [[nodiscard]] double lastSend() const;
    void setLastSend(double ms);
    void trace(std::string_view step) const;

    Setup setup_;
    std::weak_ptr<AnalyticsApi> client_; // the client holds the queue, so the queue does not hold it
    TimerService* timers_;
    std::unique_ptr<SqlWorker> worker_;
    std::shared_ptr<Timer> pump_;
    bool open_ = false;
    bool deprecated_ = false;
    bool running_ = false;
    bool inFlight_ = false;
    bool listeningForNetwork_ = false;
    int pendingDeletes_ = 0;
    int failures_ = 0;
    std::vector<Held> held_;
    /// Kept when there is no store to keep it in.
    double lastSendInRun_ = 0;
    std::shared_ptr<Timer> retry_;
    std::shared_ptr<Timer> sendTimeout_;
};

} // namespace tovik
