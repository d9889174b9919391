#include "apps/aolctl/script_words.h"

namespace AolCtl {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

ScriptWords SplitScriptLine(std::string_view line) {
    ScriptWords out;
    std::string word;
    bool inWord = false;  // a word has begun, even an empty one ("")
    std::size_t i = 0;
    const auto endWord = [&] {
        if (inWord) out.words.push_back(word);
        word.clear();
        inWord = false;
    };
    while (i < line.size()) {
        const char c = line[i];
        if (Blank(c)) {
            endWord();
            ++i;
        } else if (c == '#' && !inWord) {
            break;
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string_view::npos) return {{}, "a single quote is not closed"};
            word.append(line.substr(i + 1, close - i - 1));
            inWord = true;
            i = close + 1;
        } else if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                if (i >= line.size()) return {{}, "a double quote is not closed"};
                const char d = line[i];
                if (d == '"') break;
                if (d == '\\' && i + 1 < line.size()) {
                    const char e = line[i + 1];
                    const std::string_view kept = "\"\\$`";
                    if (kept.find(e) != std::string_view::npos) {
                        word += e;
                        ++i;
                        continue;
                    }
                    if (e == 'n' || e == 'r' || e == 't') {
                        word += e == 'n' ? '\n' : e == 'r' ? '\r' : '\t';
                        ++i;
                        continue;
                    }
                }
                word += d;
            }
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= line.size()) return {{}, "a backslash ends the line"};
            word += line[i + 1];
            inWord = true;
            i += 2;
        } else {
            word += c;
            inWord = true;
            ++i;
        }
    }
    endWord();
    return out;
}

}  // namespace AolCtl
