/*
 * Keeps each file in memory as a document, along with the writes that the disk doesn't hold yet.
 * Opening a file refreshes its document; a write goes into both the document and `unsaved`. When
 * an IniFile that has written ends, the files with unsaved writes are saved. A save refreshes
 * first and puts the unsaved writes on top, so entries changed on the disk meanwhile are kept.
 */
#include "platform/ini_storage.h"

#include <algorithm>
#include <ostream>

namespace posiciones {

bool IniStorage::Exists(std::string_view name) {
  const Contents& file = Lookup(name);
  std::error_code unknown;
  return !file.unsaved.empty() || std::filesystem::exists(file.path, unknown);
}

IniFile IniStorage::Open(std::string_view name) {
  Contents& file = Lookup(name);
  Refresh(file);
  return {*this, file};
}

void IniStorage::SaveChanges() {
  for (auto& [name, file] : files_) {
    if (!file.unsaved.empty()) Save(file);
  }
}

bool IniStorage::AllSaved() const {
  return std::ranges::all_of(files_, [](const auto& file) { return file.second.unsaved.empty(); });
}

IniStorage::Contents& IniStorage::Lookup(std::string_view name) {
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  // References to the map's elements survive later insertions, so an IniFile can hold on to one.
  Contents& file = files_[std::string(name)];
  file.path = folder_ / name;
  return file;
}

void IniStorage::Refresh(Contents& file) {
  // Taken before the read: a change in between leaves an old stamp, and the next refresh reads
  // again.
  const std::optional<FileStamp> stamp = Disk::Stamp(file.path);
  if (stamp && stamp == file.stamp) return;

  std::string text;
  file.read_error = disk_.ReadFile(file.path, text);
  // A missing file is no error, so Save() may create it.
  if (file.read_error == std::errc::no_such_file_or_directory) file.read_error.clear();
  file.stamp = file.read_error ? std::nullopt : stamp;
  // Equal text already includes the unsaved writes, and keeping the document keeps its views
  // valid.
  if (text == file.document.text()) return;

  file.document = IniDocument(std::move(text));
  for (const auto& [name, literal] : file.unsaved) {
    file.document.Set(name.first, name.second, literal);
  }
}

void IniStorage::Save(Contents& file) {
  Refresh(file);
  const std::error_code error =
      file.read_error ? file.read_error : disk_.ReplaceFile(file.path, file.document.text());
  if (!error) {
    file.unsaved.clear();
    // The stamp belonged to the file just replaced.
    file.stamp.reset();
  } else if (error != file.logged_error) {
    log_ << "posiciones: cannot save " << file.path << ": " << error.message() << '\n';
  }
  // A repeated error is logged once; a success in between lets it be logged again.
  file.logged_error = error;
}

IniFile::~IniFile() {
  if (written_) storage_.SaveChanges();
}

double IniFile::ReadNumber(std::string_view section, std::string_view key, double fallback) const {
  return contents_.document.Number(section, key).value_or(fallback);
}

std::string_view IniFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
  return contents_.document.String(section, key).value_or(fallback);
}

void IniFile::WriteNumber(std::string_view section, std::string_view key, double value) {
  Write(section, key, IniDocument::Literal(value));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Write(section, key, IniDocument::Literal(value));
}

void IniFile::Write(std::string_view section, std::string_view key, std::string literal) {
  contents_.document.Set(section, key, literal);
  contents_.unsaved[{std::string(section), std::string(key)}] = std::move(literal);
  written_ = true;
}

}  // namespace posiciones
