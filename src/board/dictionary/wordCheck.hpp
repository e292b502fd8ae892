#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/dictionary/WordSet.hpp"
#include "platform/core/Component.hpp"

// The set of valid words and the question whether a word stands in it. The set is process-wide:
// the board fills it from one packaged word list per letter when its scene starts, and word
// checking asks it once or twice per checked word, so a lookup must stay cheap. A later scene
// start of the board keeps the set its first one loaded.
//
// A word list is the text resource "Dictionary/" + a name, one word per line; lines end in LF,
// CR or both, blank lines are skipped and each word is kept trimmed, in the case it is written.
// Placed in a scene as a component, it loads the single list `defaultLanguage` when the scene
// starts; the game's scenes leave that to the board's per-letter load.
class wordCheck : public platform::Behaviour<wordCheck> {
  public:
    std::string defaultLanguage = "en";  // the single word list loaded at scene start

    void start() override { setLanguage(defaultLanguage); }

    // Empties the set, then loads the single word list "Dictionary/" + res.
    static void setLanguage(const std::string& res);
    // Empties the set, then loads "Dictionary/" + each entry in lower case, in list order. A word
    // that is already in the set is skipped and logged as "<entry>, <line>". When none of the
    // lists is packaged (the web page ships only the packed form, see PackedWordList), the words
    // of "Dictionary/packed" whose first letter is one of the entries are read instead, logged as
    // "dictionary read from Dictionary/packed: <n> words"; with neither, each missing list is
    // logged.
    static void setLanguage(const std::vector<std::string>& res);
    // The per-letter load of `res`, unless the set already holds it: the last load was the
    // per-letter load of the same entries through the same resources (object and folder), it
    // found words, and the set has kept their number since. The board starts every scene with
    // it: the word set is process-wide, so a second scene reads the lists no more.
    static void setLanguageUnlessHeld(const std::vector<std::string>& res);
    // The load of setLanguageUnlessHeld(res), put off so that it does not hold up a frame on
    // screen: it runs at loadPending() or, if a word is checked first, inside that isWord, so a
    // word is never judged against a set that is not loaded yet. A load in between cancels it.
    static void setLanguageLater(std::vector<std::string> res);
    // Runs the load put off by setLanguageLater, if one waits.
    static void loadPending();
    // Adds the words of one list's text to the set as the per-letter load does, logging each
    // word already there as "<entry>, <line>" (the load's step for one list, from a buffer).
    static void addList(std::string_view entry, std::string_view text);
    // Whether the set holds `word` with A-Z lowered; a word stored with capitals never matches.
    // While `hideWords` is on, a hidden word is never a word.
    static bool isWord(std::string_view word);

    // The words that the safe dictionary keeps out of play: offensive words and slurs, one a
    // line, read like a word list. Every load of the set reads them again and moves those the
    // lists hold from wordList into hiddenListed, so that a lookup with the setting on stays one
    // probe of one table; a missing list is logged and hides nothing.
    static constexpr std::string_view hiddenResource = "Dictionary/hidden-words";

    static WordSet wordList;      // the valid words of the last load, trimmed, in their listed
                                  // case, but for the hidden ones
    static WordSet hiddenList;    // the hidden words of the last load
    static WordSet hiddenListed;  // the hidden words that the last load's lists held
    static bool hideWords;  // the safe dictionary is on (SafeDictionary sets it); on unless set

  private:
    static std::optional<std::vector<std::string>> pending;  // the load put off, if any
};
