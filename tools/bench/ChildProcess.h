#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tovik::bench {

/// Starts this program anew with `options` followed by the descriptor of a pipe, and reads `size` bytes of reply
/// from that pipe into `reply`. The child is a fresh program rather than a bare fork: by the time a figure runs, the
/// parent may run the graphics driver's threads, and a fork would inherit their locks held. Throws, naming `what`,
/// when the child gives no whole reply.
void runChild(const std::vector<std::string>& options, void* reply, std::size_t size, const std::string& what);

} // namespace tovik::bench
