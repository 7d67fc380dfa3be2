#pragma once

#include <filesystem>
#include <string>

#include "commands/command_output.h"
#include "commands/messages.h"
#include "files/file_output.h"
#include "files/whole_append.h"
#include "statement/control_characters.h"

namespace tariff {

// A torn tail healed before an append: where the file was kept and which
// teacher must be added again.
Message healed_tail_message(const std::filesystem::path& file, const HealedTail& healed);

// Said after a failure whose cut-back failed too: `what` ("блок вчителя",
// "підсумок") may be in the file, and a retry looks at the file's end first.
std::string may_be_in_file_text(std::string_view what, const std::filesystem::path& file,
                                const WriteFailure& cut_back_failure);

// A control character in a box the block copies: names the box and the character.
// An add found the statement there but empty.
Message found_empty_message(const std::filesystem::path& file);

Message control_character_message(const ControlCharacter& found, BoxOf box_of);

// What create-new says when it could not give the statement its bytes back.
std::string not_put_back_text(const std::filesystem::path& file, const std::optional<std::filesystem::path>& copy);

}  // namespace tariff
