/*
 * Carries out an export from loading to exit without a window. The game data is loaded first, then
 * composed into a document, turned into bytes in the requested format and written. Fail ends the
 * program with code 1 when the table is unknown or the writing fails.
 */
#include "shell/export_run.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "export/ship_list_document.h"
#include "io/io_state.h"
#include "io/resource_file.h"
#include "platform/host/output_files.h"
#include "platform/host/runtime.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "shiplist/hull_file.h"

namespace hullcat {

namespace {

constexpr int kExportFailedExitCode = 1;

[[noreturn]] void Fail(const std::string& message) {
  platform::WriteErrorLine("hullcat: " + message);
  platform::Halt(kExportFailedExitCode);
}

}  // namespace

void RunExport(const exporting::ExportRequest& request) {
  // Comes before the loading steps, so that their messages cannot mix with an export on standard
  // output.
  platform::DivertConsoleToStandardError();
  CheckGameDirectory();
  OpenResourceFiles();
  LoadShipListFiles();
  LoadHostSettingsAndFunctions(false);

  const auto bytes = exporting::ExportBytes(
      exporting::ComposeShipListDocument(std::string("Hullcat ") + kProgramVersion,
                                         request.format == exporting::ExportFormat::kHtml),
      request);
  // Checked before the output is touched, so an unknown table leaves no file behind.
  if (!bytes) Fail("the export has no table '" + request.table + "'");
  if (request.output.empty()) {
    if (!platform::WriteStandardOutput(*bytes))
      Fail(std::string("cannot write standard output: ") + std::strerror(errno));
  } else if (auto error = platform::WriteWholeFile(request.output, *bytes)) {
    Fail(*error);
  }

  // Halt does not return, so the loaded data is released before it.
  delete io.theResources;
  io.theResources = nullptr;
  FreeHullSpecs();
  platform::Halt(0);
}

}  // namespace hullcat
