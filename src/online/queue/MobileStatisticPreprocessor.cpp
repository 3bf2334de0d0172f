/*
 * Moves analytics messages from memory into a database table and from there to the client, as a
 * chain of statements in which the end of one picks the next. Once the table exists, `finished`
 * writes what is held, counts the rows, reads the oldest and sends it; the client's success
 * deletes that row and the count starts again. `running_` keeps the chain to one statement and
 * `inFlight_` to one send, and the two may overlap, so messages are still stored while a send is
 * out. The chain rests in `idle` until a message, an answer, the retry timer or a network change
 * wakes it.
 */
#include "online/queue/MobileStatisticPreprocessor.h"

#include "online/queue/SqlWorker.h"

#include <algorithm>
#include <cmath>

#include "online/statistic/AnalyticsApi.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/device/DeviceEvents.h"
#include "platform/io/LocalStores.h"
#include "platform/motion/Timer.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

constexpr const char* createSql = "CREATE TABLE IF NOT EXISTS statistic (\tcounter\tINTEGER PRIMARY KEY AUTOINCREMENT,"
                                  "\tmessageType\tTEXT,\tparams\tTEXT)";
constexpr const char* insertSql = "INSERT INTO statistic (messageType, params) VALUES (:messageType, :params)";
constexpr const char* countSql = "SELECT count(*) FROM statistic";
constexpr const char* firstRowSql = "SELECT * FROM statistic ORDER BY ROWID ASC LIMIT 1";

std::string deleteSql(int count) {
    return "DELETE FROM statistic WHERE ROWID IN (SELECT ROWID FROM statistic LIMIT " + std::to_string(count) + ")";
}

double now() {
    return static_cast<double>(Clock::shared().unixMs());
}

} // namespace

// `client_` is filled from `setup_`, so `setup_` must stay declared before it. The body then drops
// the shared pointer left in `setup_`, which would otherwise keep the client alive through the
// queue.
MobileStatisticPreprocessor::MobileStatisticPreprocessor(Setup setup)
    : setup_(std::move(setup)), client_(setup_.client),
      timers_(setup_.timers != nullptr ? setup_.timers : &TimerService::shared()) {
    setup_.client.reset();
}

// Defined here because `SqlWorker` is only forward-declared in the header, and its `unique_ptr`
// needs the full type to delete it.
MobileStatisticPreprocessor::~MobileStatisticPreprocessor() = default;

void MobileStatisticPreprocessor::created() {
    Object::created();
    // With no last send known the seven days start now; left at 0, the first check off Wi-Fi would
    // find the limit long passed and switch analytics off.
    if (!(lastSend() > 0)) {
        setLastSend(now());
    }
    if (setup_.config != nullptr && loose::truthy(setup_.config->get(DEPRECATED_KEY))) {
        deprecated_ = true;
        trace("switched off");
        return;
    }
    if (const auto client = client_.lock()) {
        client->addEventListener(AnalyticsApi::COMPLETE, this, &MobileStatisticPreprocessor::onSendSucceeded);
        client->addEventListener(AnalyticsApi::IO_ERROR, this, &MobileStatisticPreprocessor::onSendFailed);
        client->addEventListener(AnalyticsApi::ERROR, this, &MobileStatisticPreprocessor::onSendFailed);
    }
    // The database opens on its own thread; messages are held until it has.
    worker_ = std::make_unique<SqlWorker>(setup_.databaseFile,
                                          [this](bool ok, const std::string& error) { onOpened(ok, error); });
    pump_ = timers_->timer(this, 0, 0);
    pump_->onTimer([this] {
        if (worker_) {
            worker_->poll();
        }
    });
    pump_->start();
}

void MobileStatisticPreprocessor::onOpened(bool ok, const std::string& error) {
    if (deprecated_) {
        return;
    }
    if (!ok) {
        log::debug("[MobileStatisticPreprocessor] the queue's database did not open: {}", error);
        return;
    }
    // `run` sets `running_` at once, so a message that arrives before the table exists is held,
    // not inserted.
    open_ = true;
    trace("database open");
    run(Step::Create, createSql);
}

void MobileStatisticPreprocessor::sendMessage(const std::string& messageType, const Value& params) {
    if (deprecated_) {
        return;
    }
    // A message is written directly only when no statement runs; otherwise it waits in `held_` for
    // the next batch.
    if (open_ && !running_) {
        run(Step::Insert, insertSql,
            Value::object({{":messageType", messageType}, {":params", json::stringify(params)}}));
        return;
    }
    // With 1000 messages held, the next one pushes out the oldest, so the list never grows past
    // the limit.
    if (held_.size() >= MAX_HELD) {
        held_.erase(held_.begin());
    }
    held_.push_back(Held{messageType, params});
}

void MobileStatisticPreprocessor::run(Step step, std::string sql, const Value& parameters) {
    running_ = true;
    worker_->run(std::move(sql), parameters, [this, step](const SqlResult& result) {
        // Cleared before `finished`, which may start the next statement; cleared afterwards, it
        // would wipe that statement's flag.
        running_ = false;
        finished(step, result);
    });
}

void MobileStatisticPreprocessor::finished(Step step, const SqlResult& result) {
    if (deprecated_) {
        return;
    }
    if (!result.ok()) {
        log::debug("[MobileStatisticPreprocessor] a statement failed: {}", result.error);
        // The rows stay; only what this statement carried is lost. What is held is still written.
        if (step == Step::InsertHeld) {
            // The batch opened a transaction, which must be closed before other statements run.
            // This goes straight to the worker with no callback, so its end does not drive the
            // chain.
            worker_->run("ROLLBACK", Value(), nullptr);
        } else {
            idle();
        }
        return;
    }
    // A send succeeded while this statement ran, so its row is still stored. It has to go before
    // the next count or read, or the same message would be sent twice; the result just received is
    // set aside and a fresh count follows.
    if (pendingDeletes_ > 0) {
        const int count = pendingDeletes_;
        pendingDeletes_ = 0;
        trace("delete pending");
        run(Step::DeletePending, deleteSql(count));
        return;
    }
    const Value& rows = result.rows;
    const bool hasRow = rows.isArray() && !rows.empty();
    if (step == Step::Count) {
        const double count = hasRow ? loose::toNumber(rows[0]["count(*)"]) : 0;
        trace("count");
        // While a send is out or a retry pause runs, the rows wait: the answer or the timer takes
        // the chain on.
        if (count > 0 && !inFlight_ && !(retry_ && retry_->running())) {
            nextRow();
        } else {
            idle();
        }
        return;
    }
    if (step == Step::FirstRow && hasRow) {
        sendRow(rows[0]);
        return;
    }
    // Held messages are stored before the count, so the count includes them.
    if (!held_.empty()) {
        insertHeld();
    } else {
        run(Step::Count, countSql);
    }
}

void MobileStatisticPreprocessor::idle() {
    if (!held_.empty() && open_) {
        insertHeld();
        return;
    }
    trace("idle");
}

// Writes all held messages in one transaction, split into statements of `ROWS_PER_INSERT` rows:
// 450 messages become three, for 0 to 199, 200 to 399 and 400 to 449.
void MobileStatisticPreprocessor::insertHeld() {
    std::string sql = "BEGIN;";
    Value parameters = Value::object();
    for (std::size_t start = 0; start < held_.size(); start += ROWS_PER_INSERT) {
        sql += "INSERT INTO statistic (messageType, params) VALUES ";
        const std::size_t end = std::min(held_.size(), start + ROWS_PER_INSERT);
        for (std::size_t i = start; i < end; ++i) {
            // Numbered by place in the whole batch, not in the statement, so no parameter name
            // occurs twice.
            const std::string n = std::to_string(i);
            sql += (i > start ? ", " : "") + std::string("(:messageType") + n + ", :params" + n + ")";
            parameters[":messageType" + n] = held_[i].type;
            parameters[":params" + n] = json::stringify(held_[i].params);
        }
        sql += ";";
    }
    sql += "COMMIT;";
    // The texts are already copied into `parameters`, so messages that arrive while the batch runs
    // start a new list.
    held_.clear();
    trace("insert held");
    run(Step::InsertHeld, std::move(sql), parameters);
}

void MobileStatisticPreprocessor::nextRow() {
    if (deprecated_) {
        return;
    }
    const NetworkType network = setup_.networkType ? setup_.networkType() : NetworkType::None;
    if (network == NetworkType::Wifi) {
        trace("first row");
        run(Step::FirstRow, firstRowSql);
        return;
    }
    // Checked only here, with a row waiting and no Wi-Fi; a device on Wi-Fi is not switched off
    // however old its last send is.
    if (now() - lastSend() > DEPRECATION_MS) {
        switchOff();
        return;
    }
    listenForNetwork();
    idle();
}

void MobileStatisticPreprocessor::sendRow(const Value& row) {
    const Value& type = row["messageType"];
    const Value& text = row["params"];
    const auto params = text.isText() ? json::parse(*text.text()) : std::nullopt;
    if (!type.isText() || type.text()->empty() || !params) {
        // A row that cannot be read would block the queue for good.
        log::debug("[MobileStatisticPreprocessor] an unreadable stored message is dropped");
        run(Step::DeleteFirst, deleteSql(1));
        return;
    }
    const auto client = client_.lock();
    if (!client) {
        idle();
        return;
    }
    // Set before the delivery, so that an answer raised during the call is not ignored.
    inFlight_ = true;
    trace("send");
    sendTimeout_ = timers_->setTimeout(this, SEND_TIMEOUT_MS, [this] {
        if (inFlight_) {
            onSendFailed();
        }
    });
    deliverNow(*client, *type.text(), *params);
    // Stores what was held while the row was being read, without waiting for the client's answer.
    idle();
}

void MobileStatisticPreprocessor::onSendSucceeded() {
    // An answer with no send under way, such as one that comes after the timeout, must not delete
    // a row.
    if (deprecated_ || !inFlight_) {
        return;
    }
    setLastSend(now());
    inFlight_ = false;
    failures_ = 0;
    if (sendTimeout_) {
        sendTimeout_->stop();
    }
    trace("sent");
    // A running statement cannot be joined by another, so the delete is counted and done by
    // `finished`.
    if (!running_) {
        run(Step::DeleteFirst, deleteSql(1));
    } else {
        ++pendingDeletes_;
    }
}

void MobileStatisticPreprocessor::onSendFailed() {
    if (deprecated_ || !inFlight_) {
        return;
    }
    inFlight_ = false;
    if (sendTimeout_) {
        sendTimeout_->stop();
    }
    ++failures_;
    // Failures in a row give 1000, 2000, 4000 ms and so on; the ninth waits 256000, and the tenth,
    // at 512000, is cut to 300000. The exponent stops at 20, so a long run of failures cannot make
    // the power overflow.
    const double pause = std::min(LAST_RETRY_MS, FIRST_RETRY_MS * std::pow(2.0, std::min(failures_ - 1, 20)));
    trace("send failed");
    if (retry_) {
        retry_->stop();
    }
    retry_ = timers_->setTimeout(this, pause, [this] {
        retry_.reset();
        // If a statement is running, nothing is started here: with `retry_` gone, the count that
        // follows it may read the next row.
        if (!running_ && !inFlight_) {
            nextRow();
        }
    });
}

void MobileStatisticPreprocessor::listenForNetwork() {
    if (listeningForNetwork_ || setup_.networkEvents == nullptr) {
        return;
    }
    listeningForNetwork_ = true;
    setup_.networkEvents->addEventListener(device_events::NETWORK_CHANGE, this,
                                           &MobileStatisticPreprocessor::onNetworkChange);
}

void MobileStatisticPreprocessor::onNetworkChange() {
    if (deprecated_) {
        return;
    }
    // The listener serves one change; `nextRow` sets it again if the new network is not Wi-Fi
    // either.
    listeningForNetwork_ = false;
    setup_.networkEvents->removeEventListener(device_events::NETWORK_CHANGE, this,
                                              &MobileStatisticPreprocessor::onNetworkChange);
    trace("network changed");
    if (!running_) {
        run(Step::Count, countSql);
    }
}

void MobileStatisticPreprocessor::switchOff() {
    deprecated_ = true;
    held_.clear();
    if (setup_.config != nullptr) {
        // Saved at once, so that later runs stop in `created` before opening the database.
        setup_.config->set(DEPRECATED_KEY, true);
        setup_.config->flush();
    }
    log::info("Analytics are switched off: nothing was sent for more than seven days");
}

double MobileStatisticPreprocessor::lastSend() const {
    if (setup_.config == nullptr) {
        return lastSendInRun_;
    }
    // A missing or unreadable value becomes 0, which `created` takes as no send yet.
    return loose::nanToZero(loose::toNumber(setup_.config->get(LAST_SEND_KEY)));
}

void MobileStatisticPreprocessor::setLastSend(double ms) {
    lastSendInRun_ = ms;
    if (setup_.config != nullptr) {
        setup_.config->set(LAST_SEND_KEY, ms);
        setup_.config->flush();
    }
}

void MobileStatisticPreprocessor::trace(std::string_view step) const {
    if (setup_.verbose) {
        log::debug("[MobileStatisticPreprocessor] {}", step);
    }
}

bool MobileStatisticPreprocessor::busy() const {
    return running_ || (worker_ && worker_->busy());
}

void MobileStatisticPreprocessor::flushHeld() {
    if (!open_ || held_.empty() || deprecated_) {
        return;
    }
    for (const auto& message : held_) {
        // Goes past `run`, since a statement may still be running; the worker keeps the order, and
        // without a callback the chain is not restarted.
        worker_->run(insertSql,
                     Value::object({{":messageType", message.type}, {":params", json::stringify(message.params)}}),
                     nullptr);
    }
    held_.clear();
}

void MobileStatisticPreprocessor::dispose() {
    // Must come before the worker is ended, because its destructor still runs the statements it
    // was given.
    flushHeld();
    timers_->stopOwnedBy(this);
    if (const auto client = client_.lock()) {
        client->removeEventListenersOf(this);
    }
    if (setup_.networkEvents != nullptr && listeningForNetwork_) {
        setup_.networkEvents->removeEventListenersOf(this);
    }
    // Ends the thread once what was given has run.
    worker_.reset();
    open_ = false;
    Object::dispose();
}

} // namespace tovik
