/*
 * Drives the background writer, the stores and the HTTP client through one object; the writer is
 * built before the stores, which refer to it, and destruction flushes while all of them still
 * exist.
 */
#include "platform/io/IoPump.h"

namespace tovik {

IoPump::IoPump(Directories directories, HttpSettings http)
    : directories_(std::move(directories)), writer_(std::make_unique<BackgroundWriter>()),
      stores_(std::make_unique<LocalStores>(directories_.storage() / "stores", *writer_)),
      http_(std::make_unique<HttpClient>(directories_.application(), std::move(http))) {}

IoPump::~IoPump() {
    flush();
}

void IoPump::poll() {
    writer_->poll();
    http_->poll();
}

bool IoPump::busy() const {
    return writer_->pending() > 0 || http_->inFlight() > 0;
}

bool IoPump::flush() {
    return stores_->flushAll();
}

} // namespace tovik
