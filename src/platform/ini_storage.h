#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/disk.h"
#include "platform/ini_document.h"

namespace posiciones {

class IniFile;

// The INI files of one folder.
//
// A missing file reads as empty and is created by its first write. A file that exists but can't be
// read reads as empty too, and is never overwritten. A change that can't be saved stays in memory,
// reads back, and is tried again with every later write; `log` gets one line on it.
class IniStorage {
 public:
  IniStorage(Disk& disk, std::filesystem::path folder, std::ostream& log)
      : disk_(disk), folder_(std::move(folder)), log_(log) {}

  bool Exists(std::string_view name);

  // Cheap enough for every frame: the file is read again only if it has changed on the disk.
  IniFile Open(std::string_view name);

  // Tries to save every change that is not on the disk yet.
  void SaveChanges();
  bool AllSaved() const;

 private:
  friend class IniFile;

  struct Contents {
    std::filesystem::path path;
    IniDocument document;            // What the disk holds, with `unsaved` on top.
    std::optional<FileStamp> stamp;  // Of the file that `document` was read from.
    std::error_code read_error;
    std::map<std::pair<std::string, std::string>, std::string> unsaved;  // By section and key.
    std::error_code logged_error;
  };

  Contents& Lookup(std::string_view name);
  void Refresh(Contents& file);
  void Save(Contents& file);

  Disk& disk_;
  std::filesystem::path folder_;
  std::ostream& log_;
  std::map<std::string, Contents, std::less<>> files_;
};

// An open file. Its end closes it: what was written is then on the disk, or AllSaved() is false.
// Without a write nothing is touched.
class IniFile {
 public:
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  ~IniFile();

  double ReadNumber(std::string_view section, std::string_view key, double fallback) const;
  // The result is valid until this file is written, closed or opened again.
  std::string_view ReadString(std::string_view section, std::string_view key,
                              std::string_view fallback) const;

  void WriteNumber(std::string_view section, std::string_view key, double value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

 private:
  friend class IniStorage;

  IniFile(IniStorage& storage, IniStorage::Contents& contents)
      : storage_(storage), contents_(contents) {}

  void Write(std::string_view section, std::string_view key, std::string literal);

  IniStorage& storage_;
  IniStorage::Contents& contents_;
  bool written_ = false;
};

}  // namespace posiciones
