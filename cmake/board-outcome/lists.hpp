// The lists of what a step read, as compilers and linkers write them.
#pragma once

#include <string>
#include <vector>

namespace outcome {

// The files of a compiler's dependency file TEXT: "target: file file \", in make's syntax. TARGET gets the
// target as it is written.
std::vector<std::string> compiler_inputs(const std::string &text, std::string &target);

// The files of a linker's dependency file TEXT: "target: \" and then each file on a line of its own, "file
// \", up to an empty line. GNU ld puts two spaces before each and writes it as it is; ld.lld one, and writes
// it in make's syntax.
std::vector<std::string> linker_inputs(const std::string &text);

// PATH in make's syntax, as a dependency file names it: a space and a # escaped, a $ doubled.
std::string escaped(const std::string &path);

}  // namespace outcome
