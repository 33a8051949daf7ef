// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Threads allocating at the same time as the main thread get no heap of
// their own once the one heap is asked for. Checked with the C library's own report of its
// heaps; the sanitizers' allocators keep no such heaps.

#include "core/memorygiveback.h"

#include <QTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define KT_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define KT_OWN_ALLOCATOR 1
#endif
#endif

namespace {

#if defined(__GLIBC__)
// The number of heaps in the C library's report.
int heapCount()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    const QByteArray report(text, qsizetype(size));
    std::free(text);
    return int(report.count("<heap nr="));
}
#endif

} // namespace

class TestOneHeap : public QObject {
    Q_OBJECT
private slots:
    void threadsShareTheHeap()
    {
#if !defined(__GLIBC__) || defined(KT_OWN_ALLOCATOR)
        QSKIP("the C library's heaps are not in use here");
#else
        kt::shareOneHeap();
        // Other tests of this program may have started threads before, and
        // their heaps stay; no new one may come.
        const int before = heapCount();
        // Every thread allocates while the others do, which is when the C
        // library would otherwise hand out heaps of their own.
        constexpr int Threads = 8;
        std::atomic<int> ready{0};
        const auto churn = [&ready] {
            ++ready;
            while (ready.load() < Threads)
                std::this_thread::yield(); // eight threads on two cores
            std::vector<void*> blocks;
            for (int i = 0; i < 20000; ++i)
                blocks.push_back(std::malloc(64 + i % 512));
            for (void* b : blocks)
                std::free(b);
        };
        std::vector<std::thread> threads;
        for (int i = 1; i < Threads; ++i)
            threads.emplace_back(churn);
        churn();
        for (auto& t : threads)
            t.join();
        QCOMPARE(heapCount(), before);
#endif
    }
};

QTEST_APPLESS_MAIN(TestOneHeap)
#include "tst_oneheap.moc"
