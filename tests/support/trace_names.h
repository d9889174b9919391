#pragma once
// Names for what a recorded call sequence shows only as hex: windows the client opened while the routine
// ran, process handles, addresses. Each distinct value gets the next name in order of first appearance,
// so a table can name them before they exist. Values in `keep` stay as they are.

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "support/call_rows.h"

namespace AolAutomation::Testing {

inline std::vector<std::string> NameHexValues(const std::vector<std::string>& calls,
                                              const std::vector<std::string>& names,
                                              const std::vector<std::string>& keep = {}) {
    std::map<std::string, std::string> given;
    for (const std::string& value : keep)
        given[value] = value;
    const std::size_t kept = given.size();
    std::vector<std::string> out;
    for (const std::string& call : calls) {
        std::string line;
        for (std::size_t i = 0; i < call.size();) {
            const bool starts = call.compare(i, 2, "0x") == 0 &&
                                (i == 0 || !std::isalnum(static_cast<unsigned char>(call[i - 1]))) &&
                                i + 2 < call.size() && std::isxdigit(static_cast<unsigned char>(call[i + 2]));
            if (!starts) {
                line += call[i++];
                continue;
            }
            std::size_t end = i + 2;
            while (end < call.size() && std::isxdigit(static_cast<unsigned char>(call[end])))
                ++end;
            const std::string value = call.substr(i, end - i);
            auto [it, fresh] = given.try_emplace(value);
            if (fresh) {
                const std::size_t n = given.size() - 1 - kept;
                it->second = n < names.size() ? names[n] : "hex" + std::to_string(n + 1);
            }
            line += it->second;
            i = end;
        }
        out.push_back(std::move(line));
    }
    return out;
}

// The same naming over rows: arguments and results, in the order the record writes them.
inline CallRows NameHexValues(const CallRows& calls, const std::vector<std::string>& names,
                              const std::vector<std::string>& keep = {}) {
    std::vector<std::string> fields;
    for (const Call& call : calls) {
        fields.insert(fields.end(), call.arguments.begin(), call.arguments.end());
        fields.push_back(call.result);
    }
    const std::vector<std::string> named = NameHexValues(fields, names, keep);
    CallRows out;
    std::size_t next = 0;
    for (const Call& call : calls) {
        Call renamed{call.operation, {}, {}};
        for (std::size_t i = 0; i < call.arguments.size(); ++i)
            renamed.arguments.push_back(named[next++]);
        renamed.result = named[next++];
        out.push_back(std::move(renamed));
    }
    return out;
}

}  // namespace AolAutomation::Testing
