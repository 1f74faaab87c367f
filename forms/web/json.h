#pragma once

#include <string>
#include <string_view>

namespace forms::web {

// A small JSON writer: the frames that the page's renderer parses. Keys and values are appended in
// the order given; commas are placed by the writer.
class Json final {
public:
    Json& open() { return punct('{'); }
    Json& close() {
        out_ += '}';
        first_ = false;
        return *this;
    }
    Json& openArray() { return punct('['); }
    Json& closeArray() {
        out_ += ']';
        first_ = false;
        return *this;
    }
    // A key inside an object; the next value belongs to it.
    Json& key(std::string_view name) {
        separate();
        appendString(name);
        out_ += ':';
        first_ = true;
        return *this;
    }
    Json& value(std::string_view text) {
        separate();
        appendString(text);
        return *this;
    }
    Json& value(const char* text) { return value(std::string_view(text)); }
    Json& value(long long number) {
        separate();
        out_ += std::to_string(number);
        return *this;
    }
    Json& value(int number) { return value(static_cast<long long>(number)); }
    Json& value(unsigned number) { return value(static_cast<long long>(number)); }
    Json& value(bool flag) {
        separate();
        out_ += flag ? "true" : "false";
        return *this;
    }

    template <typename T>
    Json& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    const std::string& text() const { return out_; }
    void reset() {
        out_.clear();
        first_ = true;
    }

private:
    Json& punct(char c) {
        separate();
        out_ += c;
        first_ = true;
        return *this;
    }
    void separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    void appendString(std::string_view text);

    std::string out_;
    bool first_ = true;
};

}  // namespace forms::web
