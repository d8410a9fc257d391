// First-run set-up, run at every start: when the data directory is not known yet
// it becomes the current directory, the three default libraries are registered and
// created, and the default settings are written. The calendar colours are restored
// whenever the button colour is unset.
#pragma once

class InstallYav97 {
 public:
  InstallYav97();
  virtual ~InstallYav97();
  InstallYav97(const InstallYav97&) = delete;
  InstallYav97& operator=(const InstallYav97&) = delete;

  void Install();

 private:
  void RegisterDefaultLibraries(const char* dataDir);
  void WriteDefaultSettings();
  void RestoreCalendarColours();

  char* DataDir;   // 2560 bytes
  char* ListPath;  // 2560 bytes
};
