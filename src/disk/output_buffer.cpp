// The output built in one buffer and handed to the temporary file in pieces.
#include "disk/output_buffer.h"

#include "disk/whole_files.h"

namespace disk {

void OutputBuffer::handOn() {
    if (file_ == nullptr) return;
    if (!text_.empty()) file_->write(text_.data(), text_.size());
    text_.clear();
}

std::streamsize OutputStreamBuffer::xsputn(const char* bytes, std::streamsize count) {
    out_.text().append(bytes, static_cast<std::size_t>(count));
    out_.boundary();
    return count;
}

OutputStreamBuffer::int_type OutputStreamBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    out_.text() += traits_type::to_char_type(c);
    out_.boundary();
    return c;
}

bool writeFileInPieces(const std::string& path, std::string& buffer,
                       const std::function<void(OutputBuffer&)>& build, std::string& error,
                       fileio::Links links) {
    fileio::Replacement file(path, links);
    buffer.clear();
    if (file.error() == 0) {
        // Room for a piece and the record that passes it, so that the buffer never grows.
        buffer.reserve(outputPieceSize + (outputPieceSize >> 4));
        OutputBuffer out(buffer, file);
        build(out);
        out.handOn();
        file.commit();
    }
    buffer.clear();
    if (file.error() == 0) return true;
    error = writeProblem(file.error(), links);
    return false;
}

}  // namespace disk
