#pragma once
// Hostile contents for the readers of text files: nothing, binary noise, overlong lines and a
// valid text cut off at every few bytes.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace hostile {

struct Content {
  std::string what;
  std::string bytes;
};

inline std::string noise(unsigned seed, std::size_t size) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(byte(gen));
  return out;
}

// Every hostile variant of a valid text, which should name the specimen being read so that
// the cuts fall inside its lines.
inline std::vector<Content> variants(const std::string& valid, const std::string& name) {
  std::vector<Content> out;
  out.push_back({"empty", ""});
  out.push_back({"only line endings", "\r\n\n\r\r\n"});
  for (unsigned seed = 1; seed <= 4; ++seed) out.push_back({"noise", noise(seed, 4096)});
  out.push_back({"noise after the name", name + noise(9, 600)});
  out.push_back({"overlong line", name + std::string(300000, '7') + "\n" + valid});
  out.push_back({"overlong name line", std::string(200000, ' ') + name + "\n"});
  out.push_back({"NUL bytes", name + std::string(100, '\0') + "\n" + name + "\0\0\0 1 2 3\n"});
  for (std::size_t cut = 1; cut < valid.size(); cut += 7)
    out.push_back({"truncated at " + std::to_string(cut), valid.substr(0, cut)});
  return out;
}

}  // namespace hostile
