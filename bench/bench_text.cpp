// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the text rules on a corpus of 10,000 generated Vietnamese
// sentences. Each benchmark runs over the whole corpus per iteration and
// reports the time per sentence ("per_sentence").
#include "core/vietext.h"
#include "core/vnicodec.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <random>
#include <vector>

namespace {

// Number of sentences in the corpus and the number of calls made in each timed iteration;
// overCorpus divides by it, so the reported figures stay per sentence whatever its value.
constexpr int kSentences = 10000;

// Three vectors filled in step, so index i in each is the same sentence: as generated, through
// kt::unicodeToVni, and through kt::encodeReferenceText. requiredKeystrokesUnicode pairs
// unicode[i] with reference[i] and relies on this.
struct Corpus {
    std::vector<QString> unicode;   // precomposed Unicode
    std::vector<QString> vni;       // VNI Windows text
    std::vector<QString> reference; // the reference form of Unicode files

    Corpus()
    {
        // Each literal piece ends in a space and the next starts with a word, so splitting on
        // single spaces yields no empty word, and word[0] below is always in range.
        const QStringList words =
            QStringLiteral(
                "tôi bạn người nước Việt Nam học sinh trường đường nhà cửa gia đình yêu thương mẹ cha con "
                "cháu ông bà anh chị em làm việc ăn uống ngủ đi về đến từ trong ngoài trên dưới với và của "
                "cho những các một hai ba bốn năm sáu bảy tám chín mười trăm nghìn ngày tháng giờ phút sáng "
                "trưa chiều tối đêm mùa xuân hạ thu đông trời mưa nắng gió biển sông núi rừng cây lá hoa quả "
                "chim cá bò gà lúa gạo cơm phở bánh chợ phố làng quê hương đất tiếng chữ viết đọc nói nghe "
                "thấy biết hiểu nhớ quên muốn cần phải được không có là đã đang sẽ rất lắm quá nhiều ít đẹp "
                "xấu tốt vui buồn nhanh chậm mới cũ lớn nhỏ dài ngắn xa gần đầu tiên cuối cùng bàn phím máy "
                "tính ngón tay gõ dấu câu bài tập luyện thầy giáo sách vở bút mực giấy khỏe mạnh thể dục bóng "
                "đá xe đạp tàu thuyền trăng sao ánh lửa ấm lạnh ướt khô ngọt đắng chua cay mặn hỏi ngã nặng "
                "huyền sắc")
                .split(QLatin1Char(' '));
        // A fixed seed gives the same corpus on every run, so timings are comparable between runs.
        std::mt19937 gen(12345);
        // Returns a value from 0 to n - 1 inclusive, so n must be at least 1; every call draws
        // from the one shared generator.
        auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(gen)); };
        const QString endings = QStringLiteral(".?!");
        for (int s = 0; s < kSentences; ++s) {
            // From 6 to 14 words per sentence.
            const int count = 6 + pick(9);
            QString sentence;
            for (int w = 0; w < count; ++w) {
                QString word = words.at(pick(int(words.size())));
                // Only the first word is capitalised and has nothing before it; each later word is
                // preceded by ", " with chance 1 in 8, otherwise by a space.
                if (w == 0)
                    word[0] = word.at(0).toUpper();
                else
                    sentence += (pick(8) == 0) ? QStringLiteral(", ") : QStringLiteral(" ");
                sentence += word;
            }
            // Each sentence ends with exactly one of '.', '?' or '!'.
            sentence += endings.at(pick(3));
            unicode.push_back(sentence);
            vni.push_back(kt::unicodeToVni(sentence));
            reference.push_back(kt::encodeReferenceText(sentence));
        }
    }
};

// Built on the first call and shared by every benchmark afterwards. Each benchmark calls it before
// overCorpus, so building the corpus is never timed.
const Corpus& corpus()
{
    static const Corpus c;
    return c;
}

template <typename F> void overCorpus(benchmark::State& state, F perSentence)
{
    for (auto _ : state) {
        for (int i = 0; i < kSentences; ++i)
            perSentence(i);
    }
    // kIsIterationInvariantRate multiplies kSentences by the iterations and divides by the time,
    // and kInvert turns that rate into time per sentence. If one pass over 10,000 sentences takes
    // 50 ms, the counter shows 5 µs.
    state.counters["per_sentence"] =
        benchmark::Counter(kSentences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The mean length of the Unicode sentences, worked out after the timed loop. Benchmarks over
    // the VNI or reference forms report this same figure.
    state.counters["chars_per_sentence"] = [] {
        double total = 0;
        for (const QString& s : corpus().unicode)
            total += double(s.size());
        return total / kSentences;
    }();
}

// working is a by-value parameter, so the stored sentence is left unchanged. Passes over every
// pattern repeat while any pattern in the last pass gave a positive cost, and the costs of all
// passes are summed.
int visitingOrder(QString working, const std::vector<kt::KeystrokePattern>& patterns)
{
    int total = 0;
    bool removed = true;
    while (removed) {
        removed = false;
        for (const kt::KeystrokePattern& p : patterns) {
            const int cost = kt::countPatternOnce(working, p.text, p.cost);
            total += cost;
            removed = removed || cost > 0;
        }
    }
    return total;
}

void requiredKeystrokesVni(benchmark::State& state)
{
    const Corpus& c = corpus();
    // DoNotOptimize keeps the result alive, so the call cannot be dropped as unused.
    overCorpus(state, [&](int i) { benchmark::DoNotOptimize(kt::requiredKeystrokesVni(c.vni[i])); });
}

void requiredKeystrokesUnicode(benchmark::State& state)
{
    const Corpus& c = corpus();
    overCorpus(state,
               [&](int i) { benchmark::DoNotOptimize(kt::requiredKeystrokesUnicode(c.unicode[i], c.reference[i])); });
}

// The same counts by visiting the pattern tables one pattern at a time, as
// a window calling countPatternOnce would.
void VisitingOrderVni(benchmark::State& state)
{
    const Corpus& c = corpus();
    overCorpus(state, [&](int i) { benchmark::DoNotOptimize(visitingOrder(c.vni[i], kt::vniPatterns())); });
}

void VisitingOrderUnicode(benchmark::State& state)
{
    const Corpus& c = corpus();
    overCorpus(state, [&](int i) { benchmark::DoNotOptimize(visitingOrder(c.reference[i], kt::unicodePatterns())); });
}

void VniToUnicode(benchmark::State& state)
{
    const Corpus& c = corpus();
    overCorpus(state, [&](int i) { benchmark::DoNotOptimize(kt::vniToUnicode(c.vni[i])); });
}

void UnicodeToVni(benchmark::State& state)
{
    const Corpus& c = corpus();
    overCorpus(state, [&](int i) { benchmark::DoNotOptimize(kt::unicodeToVni(c.unicode[i])); });
}

void decodeReferenceText(benchmark::State& state)
{
    const Corpus& c = corpus();
    overCorpus(state, [&](int i) { benchmark::DoNotOptimize(kt::decodeReferenceText(c.reference[i])); });
}

void encodeReferenceText(benchmark::State& state)
{
    const Corpus& c = corpus();
    overCorpus(state, [&](int i) { benchmark::DoNotOptimize(kt::encodeReferenceText(c.unicode[i])); });
}

} // namespace

BENCHMARK(requiredKeystrokesVni)->Unit(benchmark::kMillisecond);
BENCHMARK(requiredKeystrokesUnicode)->Unit(benchmark::kMillisecond);
BENCHMARK(VisitingOrderVni)->Unit(benchmark::kMillisecond);
BENCHMARK(VisitingOrderUnicode)->Unit(benchmark::kMillisecond);
BENCHMARK(VniToUnicode)->Unit(benchmark::kMillisecond);
BENCHMARK(UnicodeToVni)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeReferenceText)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeReferenceText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
