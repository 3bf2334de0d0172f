#pragma once

#include <filesystem>
#include <memory>

namespace tovik {

class Device;
class LocalStores;
class MobileStatisticPreprocessor;

/// Makes the send queue of the run and sets it on the analytics client of the front, which then hands it every
/// message: the database in the storage folder, the queue's state in the store "morvaneConfig", the network type and
/// its changes from the device. Call once, after the analytics key is set; none while the front cannot send.
std::shared_ptr<MobileStatisticPreprocessor> installSendQueue(const std::filesystem::path& storageDirectory,
                                                              LocalStores& stores, Device& device);

} // namespace tovik
