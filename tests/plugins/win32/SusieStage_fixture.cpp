/*
 * Stages copies of the test Susie plug-in and of picbridge.zpx in a temporary folder. Each plug-in
 * copy is set up through environment variables named for that copy, and every copy logs to the one
 * spi.log that TakeLog reads a part at a time. The destructor removes every variable that AddSpi
 * set.
 */
#include "tests/plugins/win32/SusieStage.h"

#include <windows.h>

#include "tests/plugins/TinyPic.h"
#include "tests/support/win32/ModuleSettings.h"

SusieStage::~SusieStage() {
  // A null value deletes the variable, so settings do not carry over into later tests in the same
  // process.
  for (const std::string& variable : variables_) SetEnvironmentVariableA(variable.c_str(), nullptr);
}

std::string SusieStage::AddSpi(const std::string& name, Settings settings) {
  std::string path = folder_ / name;
  // FALSE lets the copy overwrite a file of the same name.
  CopyFileA(QDV_TPIC_SPI, path.c_str(), FALSE);
  auto set = [&](const char* key, const std::string& value) {
    variables_.push_back(ModuleSettingName(kTinyPicSettings, name, key));
    SetEnvironmentVariableA(variables_.back().c_str(), value.c_str());
  };
  set("LOG", folder_ / "spi.log");
  for (const auto& setting : settings) set(setting.first, setting.second);
  return path;
}

std::vector<std::string> SusieStage::TakeLog() {
  std::string text = folder_.ReadText("spi.log");
  std::vector<std::string> lines;
  std::size_t start = logRead_;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // A last line without its newline is not returned, and the next call starts after it.
  logRead_ = text.size();
  return lines;
}

std::string SusieStage::AddPicbridge(const std::string& folder, const std::vector<std::string>& values) {
  folder_.MakeFolder(folder);
  std::string ini = "[picbridge.zpx]\r\n";
  // Keys count from 1 and end in CRLF: {"x", "y"} gives Plugin1=x and then Plugin2=y.
  for (std::size_t i = 0; i < values.size(); ++i) ini += "Plugin" + std::to_string(i + 1) + "=" + values[i] + "\r\n";
  folder_.Write(folder + "\\qorvix_zpx.ini", ini);
  std::string path = folder_ / (folder + "\\picbridge.zpx");
  CopyFileA(QDV_PICBRIDGE_ZPX, path.c_str(), FALSE);
  return path;
}

std::string SusieStage::IniText(const std::string& folder) const {
  return folder_.ReadText(folder + "\\qorvix_zpx.ini");
}
