#include "charting/pictures/JpegWriter.h"

#include <csetjmp>
#include <cstdlib>
#include <memory>

// jpeglib.h uses FILE and size_t without declaring them.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace tw {

namespace {

constexpr int kQuality = 90;
constexpr std::size_t kFirstBuffer = 64 * 1024;

// Where libjpeg puts the compressed bytes: plain memory from malloc, grown
// as it fills, which the caller frees whatever happened.
struct TJpegOutput {
  jpeg_destination_mgr Manager;  // first: libjpeg hands back its address
  unsigned char* Data;
  std::size_t Capacity;
  std::size_t Size;
};

// libjpeg reports a failure by calling error_exit, which must not return:
// it jumps back to Compress with the library's reason in Text.
struct TJpegError {
  jpeg_error_mgr Manager;  // first: libjpeg hands back its address
  std::jmp_buf Jump;
  char Text[JMSG_LENGTH_MAX];
};

TJpegOutput& OutputOf(j_compress_ptr info) { return *reinterpret_cast<TJpegOutput*>(info->dest); }

void Grow(j_compress_ptr info, std::size_t capacity) {
  TJpegOutput& output = OutputOf(info);
  void* grown = std::realloc(output.Data, capacity);
  if (!grown) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  const std::size_t used = output.Capacity;
  output.Data = static_cast<unsigned char*>(grown);
  output.Capacity = capacity;
  output.Manager.next_output_byte = output.Data + used;
  output.Manager.free_in_buffer = capacity - used;
}

void StartOutput(j_compress_ptr info) { Grow(info, kFirstBuffer); }

boolean GrowOutput(j_compress_ptr info) {
  Grow(info, OutputOf(info).Capacity * 2);
  return TRUE;
}

void EndOutput(j_compress_ptr info) {
  TJpegOutput& output = OutputOf(info);
  output.Size = output.Capacity - output.Manager.free_in_buffer;
}

[[noreturn]] void ExitWithError(j_common_ptr info) {
  TJpegError& error = *reinterpret_cast<TJpegError*>(info->err);
  (*info->err->format_message)(info, error.Text);
  std::longjmp(error.Jump, 1);
}

// Warnings cannot spoil the picture being written; they are not printed.
void IgnoreMessage(j_common_ptr) {}

// Everything one compression uses, in plain C structures that outlive
// Compress, so that nothing of it is lost when libjpeg jumps out.
struct TJpegJob {
  jpeg_compress_struct Info;
  TJpegError Error;
  TJpegOutput Output;
};

// The whole compression. libjpeg leaves it by longjmp on any error, so it
// holds nothing with a destructor and keeps no state of its own.
bool Compress(const TPicture* picture, TJpegJob* job) {
  jpeg_compress_struct* info = &job->Info;
  info->err = jpeg_std_error(&job->Error.Manager);
  job->Error.Manager.error_exit = ExitWithError;
  job->Error.Manager.output_message = IgnoreMessage;
  if (setjmp(job->Error.Jump)) {
    jpeg_destroy_compress(&job->Info);
    return false;
  }
  jpeg_create_compress(info);
  job->Output.Manager.init_destination = StartOutput;
  job->Output.Manager.empty_output_buffer = GrowOutput;
  job->Output.Manager.term_destination = EndOutput;
  info->dest = &job->Output.Manager;

  info->image_width = static_cast<JDIMENSION>(picture->Width());
  info->image_height = static_cast<JDIMENSION>(picture->Height());
  info->input_components = 3;
  info->in_color_space = JCS_RGB;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, kQuality, TRUE);
  // Charts are lines one pixel wide: colour kept at full resolution keeps
  // a thin red line red instead of a pale smear.
  info->comp_info[0].h_samp_factor = 1;
  info->comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(picture->Row(static_cast<int>(info->next_scanline)));
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  jpeg_destroy_compress(info);
  return true;
}

}  // namespace

TStatus EncodeJpeg(const TPicture& picture, std::string& bytes) {
  bytes.clear();
  if (picture.Empty()) return TStatus::Of(StatusCode::Refused, "the picture is empty");
  auto job = std::make_unique<TJpegJob>();
  const bool done = Compress(&picture, job.get());
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(job->Output.Data, &std::free);
  if (!done)
    return TStatus::Of(StatusCode::IoError,
                       std::string("the JPEG picture could not be made: ") + job->Error.Text);
  bytes.assign(reinterpret_cast<const char*>(job->Output.Data), job->Output.Size);
  return TStatus::Ok();
}

}  // namespace tw
