#include "automation/library_locators.h"

#include <array>

#include "automation/account/account_locators.h"
#include "automation/chat/chat_locators.h"
#include "automation/im/im_locators.h"
#include "automation/mail/mail_locators.h"
#include "automation/navigation/navigation_locators.h"
#include "client/client_locators.h"

namespace AolAutomation {

namespace {

template <std::size_t... Sizes>
consteval auto Joined(const std::array<const Locator*, Sizes>&... lists) {
    std::array<const Locator*, (Sizes + ...)> all{};
    std::size_t at = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += Sizes),
     ...);
    return all;
}

constexpr auto kAll = Joined(Locators::kClient, Locators::kChat, Locators::kNavigation, Locators::kIM,
                             Locators::kMail, Locators::kAccount);

}  // namespace

std::span<const Locator* const> LibraryLocators() {
    return kAll;
}

}  // namespace AolAutomation
