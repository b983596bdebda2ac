// The step before every build: whether the tree still fits its root, and whether a file that a compilation or
// a link read changed since.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "gcc.hpp"
#include "kept.hpp"
#include "modes.hpp"
#include "paths.hpp"

namespace outcome {

namespace {

// The line of the text at AT, up to END, without its newline, moving AT past it; false when there is none.
bool next_line(const char *&at, const char *end, std::string_view &line)
{
    const char *const newline = static_cast<const char *>(std::memchr(at, '\n', end - at));
    if (newline == nullptr) return false;
    line = std::string_view(at, newline - at);
    at = newline + 1;
    return true;
}

// LINE up to its first tab, moving LINE past the tab.
std::string_view cell(std::string_view &line)
{
    const std::string_view::size_type tab = line.find('\t');
    const std::string_view cell = line.substr(0, tab);
    line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    return cell;
}

bool read_identity(std::string_view text, Identity &identity)
{
    const char *at = text.data();
    return read_identity(at, text.data() + text.size(), identity) && at == text.data() + text.size();
}

// What the last step found, kept from one build to the next so that a list that has not changed since is not
// read again: each file that the lists named, "IDENTITY PATH", then an empty line, then each list whose files
// were all as it named them, "LIST\tIDENTITY\tPLACE PLACE ...", its files by their places among those. It
// tells no more than the lists themselves, so one that cannot be read only makes the step read them all
// again. Its paths are views of TEXT.
struct Record {
    struct File {
        std::string_view path;
        Identity identity;
    };
    struct List {
        Identity identity;
        std::string_view places;  // read only once a file has changed, or the record is written again
    };
    std::vector<File> files;
    std::unordered_map<std::string_view, List> lists;
};

Record read_record(const std::string &text)
{
    Record record;
    const char *at = text.data();
    const char *const end = at + text.size();
    std::string_view line;
    while (next_line(at, end, line) && !line.empty()) {
        Record::File file;
        const char *field = line.data();
        if (!read_identity(field, line.data() + line.size(), file.identity) || *field != ' ') return {};
        file.path = line.substr(field + 1 - line.data());
        record.files.push_back(file);
    }
    while (next_line(at, end, line)) {
        const std::string_view list = cell(line);
        Record::List &kept = record.lists[list];
        if (!read_identity(cell(line), kept.identity)) return {};
        kept.places = line;
    }
    return record;
}

// The places of PLACES, each below COUNT; false if it holds anything else.
bool read_places(std::string_view places, std::size_t count, std::vector<std::size_t> &read)
{
    const std::string text(places);
    for (const char *at = text.c_str(); *at != '\0';) {
        char *after = nullptr;
        const unsigned long long place = std::strtoull(at, &after, 10);
        if (after == at || place >= count) return false;
        read.push_back(place);
        at = after;
    }
    return true;
}

// Each file that a list names, as it was at the last step and as it is now, stated once however many lists
// name it. The record's files keep their places.
class Files {
public:
    Files(const std::vector<Record::File> &recorded, Statuses &statuses) : statuses_(statuses)
    {
        for (const Record::File &file : recorded) {
            files_.push_back({file.path, file.identity, statuses_.identity_of(file.path)});
            any_changed_ = any_changed_ || changed(files_.size() - 1);
        }
    }

    std::size_t place_of(std::string path)
    {
        if (index_.empty())
            for (std::size_t place = 0; place < files_.size(); ++place)
                index_.emplace(files_[place].path, place);
        const auto known = index_.find(path);
        if (known != index_.end()) return known->second;
        const std::string_view owned = named_.emplace_back(std::move(path));
        const Identity now = statuses_.identity_of(owned);
        files_.push_back({owned, now, now});
        index_.emplace(owned, files_.size() - 1);
        return files_.size() - 1;
    }
    const Identity &now(std::size_t place) const { return files_[place].now; }
    // A file that is gone, or that cannot be stated, tells nothing of what was read: it never passes.
    bool changed(std::size_t place) const
    {
        return files_[place].then != files_[place].now || files_[place].now == Identity{};
    }
    bool any_changed() const { return any_changed_; }
    std::string_view path(std::size_t place) const { return files_[place].path; }
    std::size_t size() const { return files_.size(); }

private:
    struct File {
        std::string_view path;
        Identity then;
        Identity now;
    };
    Statuses &statuses_;
    std::vector<File> files_;
    std::deque<std::string> named_;
    std::unordered_map<std::string_view, std::size_t> index_;
    bool any_changed_ = false;
};

// Holds the list beside each output that the file OUTPUTS names, one a line, against the files as they are
// now. An output that read a file that has since changed, been replaced or removed, or that a link on its way
// now leads elsewhere from, is removed, and so is one without its list, which no check of this tree's made:
// the graph then makes them again, within this build, since the step runs before the build looks at its
// files. RECORD keeps what this step found, for the next.
void follow_outputs(const std::string &record_file, const std::string &outputs_file)
{
    const std::string outputs = read_file(outputs_file);
    const std::string text = read_file(record_file);
    const Record record = read_record(text);
    Statuses statuses;
    Files files(record.files, statuses);
    struct Kept {
        std::string list;
        Identity identity;
        std::string_view places_text;
        std::vector<std::size_t> places;
    };
    std::vector<Kept> kept;
    bool anew = false;
    const char *at = outputs.data();
    for (std::string_view output; next_line(at, outputs.data() + outputs.size(), output);) {
        if (output.empty()) continue;
        Kept seen{std::string(output) + ".inputs", {}, {}, {}};
        seen.identity = statuses.identity_of(seen.list);
        const auto earlier = record.lists.find(seen.list);
        bool same = seen.identity != Identity{};
        if (same && earlier != record.lists.end() && earlier->second.identity == seen.identity) {
            seen.places_text = earlier->second.places;
            if (files.any_changed()) {
                same = read_places(seen.places_text, record.files.size(), seen.places);
                for (const std::size_t place : seen.places) same = same && !files.changed(place);
            }
        } else if (same) {
            anew = true;
            std::vector<KeptFile> named;
            same = read_kept_list(seen.list, named);
            for (KeptFile &file : named) {
                seen.places.push_back(files.place_of(std::move(file.path)));
                const Identity &now = files.now(seen.places.back());
                same = same && now != Identity{} && file.identity == now;
            }
        }
        if (same) {
            kept.push_back(std::move(seen));
        } else {
            std::remove(std::string(output).c_str());
            std::remove(seen.list.c_str());
        }
    }

    if (anew || kept.size() != record.lists.size()) {
        std::vector<std::size_t> renumbered(files.size(), 0);
        std::size_t count = 0;
        std::string files_text;
        std::string lists_text;
        for (Kept &list : kept) {
            if (list.places.empty() && !read_places(list.places_text, record.files.size(), list.places))
                continue;
            lists_text += list.list + '\t' + text_of(list.identity) + '\t';
            for (const std::size_t place : list.places) {
                if (renumbered[place] == 0) {
                    renumbered[place] = ++count;
                    files_text += text_of(files.now(place)) + ' ';
                    files_text += files.path(place);
                    files_text += '\n';
                }
                lists_text += ' ' + std::to_string(renumbered[place] - 1);
            }
            lists_text += '\n';
        }
        write_whole(record_file, files_text + '\n' + lists_text);
    }
}

}  // namespace

// Each FOLDER is one of those that the build may read as the build names it, in the order of the settings:
// one that now really lies elsewhere, such as a root reached through a link that was pointed at another
// release, fails the build, since the tree keeps what it found there. OUTPUTS names the outputs of the
// build's compilations and links, whose lists are held against the files as they are now, and RECORD keeps
// what was found.
int tree(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2 + allowed.size()) {
        std::fprintf(stderr, "board-outcome: tree needs RECORD, OUTPUTS and the %zu folders of the list\n",
                     allowed.size());
        return 2;
    }
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        const std::string &folder = arguments[2 + i];
        const std::string now = real_path(folder);
        if (now == allowed[i]) continue;
        std::fprintf(stderr,
                     "%s really lay at %s when this build tree was configured, and now lies at %s. The tree "
                     "keeps what it found there: configure it anew with `cmake --fresh` and the same "
                     "settings, or use a new build folder.\n",
                     folder.c_str(), allowed[i].c_str(), now.c_str());
        return 1;
    }
    if (const int stop = gcc_still_taken(allowed[kTree] + "/" + kGccRecord)) return stop;
    follow_outputs(arguments[0], arguments[1]);
    return 0;
}

}  // namespace outcome
