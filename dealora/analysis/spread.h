#pragma once
// Shares a loop over i = first .. last - 1 among threads, the largest i
// first: in the analysis the work of an index grows with it, so the big
// pieces go out early and the small ones even out the end.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace dealora {

template <typename Work>
void spread(int first, int last, int threads, Work work)
{
    std::atomic<int> next{last - 1};
    auto run = [&] {
        for (int i = next--; i >= first; i = next--)
            work(i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t)
        pool.emplace_back(run);
    run();
    for (auto& thread : pool)
        thread.join();
}

}  // namespace dealora
