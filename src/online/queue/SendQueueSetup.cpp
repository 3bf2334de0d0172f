/*
 * Ties the analytics client and the stored queue together; the client is given the queue, while
 * the queue keeps only a weak reference back, so the two do not hold each other alive.
 */
#include "online/queue/SendQueueSetup.h"

#include "online/queue/MobileStatisticPreprocessor.h"
#include "online/statistic/AnalyticsApi.h"
#include "online/statistic/StatisticManager.h"
#include "platform/device/Device.h"
#include "platform/io/LocalStores.h"

namespace tovik {

std::shared_ptr<MobileStatisticPreprocessor> installSendQueue(const std::filesystem::path& storageDirectory,
                                                              LocalStores& stores, Device& device) {
    AnalyticsApi& client = StatisticManager::instance();
    if (!client.canSend()) {
        return nullptr;
    }
    MobileStatisticPreprocessor::Setup setup;
    setup.databaseFile = storageDirectory / MobileStatisticPreprocessor::DATABASE_FILE;
    setup.config = stores.open(MobileStatisticPreprocessor::CONFIG_STORE);
    setup.client = std::static_pointer_cast<AnalyticsApi>(client.shared_from_this());
    // Holds the device by reference, as `networkEvents` holds its address, so the device must
    // outlive the queue, and so must the store behind `config`.
    setup.networkType = [&device] { return device.networkType(); };
    setup.networkEvents = &device;
    auto queue = make<MobileStatisticPreprocessor>(std::move(setup));
    client.setPreprocessor(queue);
    return queue;
}

} // namespace tovik
