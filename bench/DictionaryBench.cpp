// Loading the packaged word lists and looking words up, against a plain std::ifstream and
// std::unordered_set<std::string> baseline. The lookups also report the heap allocations they
// make, counted by a replaced global operator new.
#include <benchmark/benchmark.h>

#include <cstddef>  // Required for: std::size_t
#include <cstdlib>  // Required for: std::malloc, std::free
#include <fstream>
#include <new>  // Required for: std::bad_alloc
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "board/dictionary/HandHint.hpp"
#include "board/dictionary/PackedWordList.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "platform/Services.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

namespace {
std::size_t heapAllocations = 0;  // operator new calls so far; everything here is one thread
}

// GCC pairs the inlined free() below with operator new rather than with malloc() and warns
// wrongly; the pairing is correct, since this operator new allocates with malloc().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++heapAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

using NaiveSet = std::unordered_set<std::string>;

// Present and absent words, some capitalised, some past the 15 characters that a std::string
// holds without the heap.
const std::vector<std::string_view> queries = {"cat",
                                               "House",
                                               "zebra",
                                               "QUICK",
                                               "garden",
                                               "internationalization",
                                               "xqzt",
                                               "Birdz",
                                               "plum",
                                               "catt",
                                               "Feather",
                                               "misunderstandings",
                                               "racing",
                                               "Plumtrelling",
                                               "TILE",
                                               "swift",
                                               "qwertyuiopasdfghjk",
                                               "letters"};

std::vector<std::string> alphabet() {
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        letters.emplace_back(1, letter);
    }
    return letters;
}

// The game's services with the packaged assets and a silent log, for the whole benchmark run.
void installPackagedServices() {
    static platform::Resources resources{platform::Resources::defaultRoot()};
    static platform::Log log{false};
    auto& services = platform::services();
    services.resources = &resources;
    services.log = &log;
}

NaiveSet naiveLoad() {
    NaiveSet words;
    const auto folder = platform::Resources::defaultRoot() / "Dictionary";
    for (const auto& letter : alphabet()) {
        std::ifstream in(folder / (letter + ".txt"));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty()) {
                words.insert(line);
            }
        }
    }
    return words;
}

bool naiveIsWord(const NaiveSet& words, std::string_view word) {
    std::string lower{word};
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return words.count(lower) > 0;
}

// Runs `lookup` once per iteration over the query mix and reports words found and
// allocations per lookup.
template <class Lookup>
void lookUpTheMix(benchmark::State& state, Lookup lookup) {
    std::size_t next = 0;
    std::size_t found = 0;
    const auto allocationsBefore = heapAllocations;
    for (auto _ : state) {
        const bool isWord = lookup(queries[next]);
        benchmark::DoNotOptimize(isWord);
        found += isWord ? 1 : 0;
        next = next + 1 == queries.size() ? 0 : next + 1;
    }
    const auto lookups = static_cast<double>(state.iterations());
    state.counters["allocs/lookup"] =
        static_cast<double>(heapAllocations - allocationsBefore) / lookups;
    state.counters["found"] = static_cast<double>(found) / lookups;
}

void BM_LoadPackagedDictionary(benchmark::State& state) {
    installPackagedServices();
    const auto letters = alphabet();
    for (auto _ : state) {
        wordCheck::setLanguage(letters);
        benchmark::DoNotOptimize(wordCheck::wordList.size());
    }
    state.counters["words"] = static_cast<double>(wordCheck::wordList.size());
}
BENCHMARK(BM_LoadPackagedDictionary)->Unit(benchmark::kMillisecond);

// The next scene's board asking for the same lists: recognised as held, nothing read.
void BM_LoadPackagedDictionaryAgain(benchmark::State& state) {
    installPackagedServices();
    const auto letters = alphabet();
    wordCheck::setLanguage(letters);
    for (auto _ : state) {
        wordCheck::setLanguageUnlessHeld(letters);
        benchmark::DoNotOptimize(wordCheck::wordList.size());
    }
    state.counters["words"] = static_cast<double>(wordCheck::wordList.size());
}
BENCHMARK(BM_LoadPackagedDictionaryAgain)->Unit(benchmark::kMillisecond);

// The web page's load: the packed form, read and decoded into a fresh set.
void BM_LoadPackedDictionary(benchmark::State& state) {
    installPackagedServices();
    const auto everyLetter = PackedWordList::Letters{}.set();
    std::size_t words = 0;
    for (auto _ : state) {
        WordSet set;
        const auto text = platform::services().resources->text(PackedWordList::resource);
        words = PackedWordList::addTo(set, text.value_or(""), everyLetter);
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_LoadPackedDictionary)->Unit(benchmark::kMillisecond);

void BM_NaiveLoad(benchmark::State& state) {
    std::size_t words = 0;
    for (auto _ : state) {
        const auto set = naiveLoad();
        words = set.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_NaiveLoad)->Unit(benchmark::kMillisecond);

void BM_IsWordMix(benchmark::State& state) {
    installPackagedServices();
    wordCheck::setLanguage(alphabet());
    lookUpTheMix(state, [](std::string_view word) { return wordCheck::isWord(word); });
}
BENCHMARK(BM_IsWordMix);

// A HINT press: the longest word a hand of nine tiles spells, found among all the words.
void BM_HandHint(benchmark::State& state) {
    installPackagedServices();
    wordCheck::setLanguage(alphabet());
    const std::vector<std::string> hand = {"c", "r", "a", "t", "e", "s", "o", "l", "n"};
    for (auto _ : state)
        benchmark::DoNotOptimize(plumtrel::HandHint::wordOf(hand));
}
BENCHMARK(BM_HandHint)->Unit(benchmark::kMillisecond);

void BM_NaiveIsWord(benchmark::State& state) {
    const auto words = naiveLoad();
    lookUpTheMix(state, [&words](std::string_view word) { return naiveIsWord(words, word); });
}
BENCHMARK(BM_NaiveIsWord);

}  // namespace
