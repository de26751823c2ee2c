/*
 * Makes a uniquely named directory under /tmp and deletes it with its contents at the end. The
 * members turn a relative name into a full path and pass it to the file helpers, which tests can
 * also call directly.
 */
#include "support/scratch_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hullcat::test {

ScratchDir::ScratchDir() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/hullcat-test-XXXXXX";
  char* made = mkdtemp(pattern);
  if (made == nullptr) std::abort();
  path_ = std::string(made) + "/";
}

ScratchDir::~ScratchDir() {
  // With an error code, remove_all reports failure without throwing a filesystem error from the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  WriteFileBytes(File(name), bytes);
}

void ScratchDir::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  WriteFileBytes(File(name), std::string(bytes.begin(), bytes.end()));
}

std::string ScratchDir::MakeDir(const std::string& name) const {
  std::filesystem::create_directories(File(name));
  return File(name) + "/";
}

bool ScratchDir::Exists(const std::string& name) const {
  return std::filesystem::exists(File(name));
}

// A file that cannot be opened reads as an empty string.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void CopyFile(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  // Gives an overwritten target the source's mode too, so a copied program stays executable.
  struct stat st;
  if (stat(from.c_str(), &st) == 0) chmod(to.c_str(), st.st_mode);
}

}  // namespace hullcat::test
