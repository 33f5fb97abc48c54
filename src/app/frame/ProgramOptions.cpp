// The program's options, the command line they are read from, and the help that lists them.
#include "ProgramOptions.h"

#include <algorithm>

#include "FrameText.h"

namespace tovu {

namespace {

// Sorts the program's arguments into an action, files and an unknown option, and lays out the
// option table as help text. ParseCommandLine gets the end of the options from
// OptionArgumentCount, then judges each argument by its position against that index and by its
// first character. This lookup compares whole arguments, so "--help=x" matches nothing. The
// returned pointer refers into the caller's span, which must outlive it.
const TProgramOption* findOption(std::string_view argument, std::span<const TProgramOption> options) {
    for (const TProgramOption& option : options) {
        if (argument == option.Long || (!option.Short.empty() && argument == option.Short)) return &option;
    }
    return nullptr;
}

// Characters, not bytes: the column of the help is lined up for the eye.
std::size_t shownWidth(std::string_view text) {
    // Skips UTF-8 continuation bytes (10xxxxxx): "ФАЙЛ..." counts as 7, though it takes 11 bytes.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::size_t OptionArgumentCount(const std::vector<std::string>& arguments) noexcept {
    return static_cast<std::size_t>(std::find(arguments.begin(), arguments.end(), kEndOfOptions) - arguments.begin());
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    const std::size_t optionCount = OptionArgumentCount(arguments);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // At optionCount stands the first "--", which is dropped; a second one lies past it and
        // becomes a file. The empty test must precede front(), which is undefined on an empty
        // string.
        if (i == optionCount || argument.empty()) continue;
        if (i > optionCount || argument == "-" || argument.front() != '-') {
            line.Files.push_back(argument);
        } else if (const TProgramOption* option = findOption(argument, kProgramOptions)) {
            // The first action wins: "--check -h" stays CheckFiles.
            if (line.Action == TProgramAction::OpenWindow) line.Action = option->Action;
        } else if (line.UnknownOption.empty()) {
            line.UnknownOption = argument;
        }
    }
    return line;
}

std::string HelpText(std::string_view settingsFile, std::span<const TProgramOption> options) {
    struct TRow {
        std::string Names;
        std::string_view Help;
    };
    std::vector<TRow> rows;
    for (const TProgramOption& option : options) {
        // Six spaces match the width of "  -h, ", so long names start in one column.
        std::string names = option.Short.empty() ? "      " : "  " + std::string(option.Short) + ", ";
        names += option.Long;
        if (!option.Operands.empty()) names += " " + std::string(option.Operands);
        rows.push_back({std::move(names), option.Help});
    }
    rows.push_back({"  " + std::string(kEndOfOptions), "дальше только имена файлов, даже начинающиеся с «-»"});
    std::size_t width = 0;
    for (const TRow& row : rows) width = std::max(width, shownWidth(row.Names));

    std::string text = "Использование: tovu [ПАРАМЕТР]... [ФАЙЛ]...\n";
    text += std::string(kProgramCaption) + " TOVU: каждый ФАЙЛ открывается в своей вкладке.\n";
    text += "Относительный путь отсчитывается от текущей папки; имя без расширения получает «.html».\n\n";
    text += "Параметры:\n";
    for (const TRow& row : rows) {
        // width is the maximum over these rows, so the unsigned subtraction cannot wrap. "--check
        // ФАЙЛ..." makes it 21; the "--version" row, 15 wide, gets 8 spaces.
        text += row.Names + std::string(width - shownWidth(row.Names) + 2, ' ') + std::string(row.Help) + "\n";
    }
    text += "\nПараметры Qt (-platform, -style, -reverse и другие) тоже принимаются.\n\n";
    text += "Файл настроек: " + std::string(settingsFile) + "\n";
    return text;
}

std::string UnknownOptionText(std::string_view option) {
    return "tovu: неизвестный параметр «" + std::string(option) + "»\nСправка: tovu --help\n";
}

}  // namespace tovu
