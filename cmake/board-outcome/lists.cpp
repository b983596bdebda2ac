/*
 * Turns dependency lists in make's syntax into plain paths, and escapes a path for such a list.
 * Both readers undo escapes through take_escaped and go on from the index it returns, so that the
 * second character of a pair is not read twice. Neither reports an error: text without the
 * expected first separator just gives no paths.
 */
#include "lists.hpp"

namespace outcome {

namespace {

// Takes the character at I of TEXT, in make's syntax as clang and ld.lld write it, onto PATH: a space and a #
// escaped by a backslash, a $ doubled. Returns the index of the last character that it took.
std::string::size_type take_escaped(const std::string &text, std::string::size_type i, std::string &path)
{
    if (i + 1 < text.size() && ((text[i] == '\\' && (text[i + 1] == ' ' || text[i + 1] == '#')) ||
                                (text[i] == '$' && text[i + 1] == '$')))
        ++i;
    path += text[i];
    return i;
}

}  // namespace

// Without a colon and space, TARGET gets the whole text. A backslash before a line end parts paths
// like a space does, and runs of separators add no empty path.
std::vector<std::string> compiler_inputs(const std::string &text, std::string &target)
{
    const std::string::size_type colon = text.find(": ");
    target = text.substr(0, colon);
    std::vector<std::string> paths;
    std::string path;
    for (std::string::size_type i = colon == std::string::npos ? text.size() : colon + 2; i < text.size();
         ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == '\t' || (c == '\\' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (!path.empty()) paths.push_back(path);
            path.clear();
        } else {
            i = take_escaped(text, i, path);
        }
    }
    if (!path.empty()) paths.push_back(path);
    return paths;
}

// The first line, which names the output, is skipped, and the first empty line ends the inputs.
std::vector<std::string> linker_inputs(const std::string &text)
{
    std::vector<std::string> paths;
    std::string::size_type start = text.find('\n');
    while (start != std::string::npos && start + 1 < text.size()) {
        const std::string::size_type end = text.find('\n', start + 1);
        std::string line =
            text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        if (line.empty()) break;
        if (line.size() >= 2 && line.compare(line.size() - 2, 2, " \\") == 0) line.erase(line.size() - 2);
        if (line.compare(0, 2, "  ") == 0) {
            paths.push_back(line.substr(2));
        } else {
            std::string path;
            for (std::string::size_type i = line.compare(0, 1, " ") == 0 ? 1 : 0; i < line.size(); ++i)
                i = take_escaped(line, i, path);
            paths.push_back(path);
        }
        start = end;
    }
    return paths;
}

std::string escaped(const std::string &path)
{
    std::string text;
    for (const char c : path) {
        if (c == ' ' || c == '#') text += '\\';
        if (c == '$') text += '$';
        text += c;
    }
    return text;
}

}  // namespace outcome
