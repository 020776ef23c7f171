// A small string of 16-bit code units, the text type of the exported 16-bit interface, with
// an on-demand 32-bit copy for the regular-expression code.
#ifndef OMNA_MODEL_WSTRING_H
#define OMNA_MODEL_WSTRING_H

#include <cstdint>

namespace wyn {

class wstring {
  public:
    // The result of a search that finds nothing, and the length that reaches to the end.
    static const unsigned int npos = 0xFFFFFFFFu;

    // Head of the heap block; the code units and their 0 terminator follow it.
    struct Rep {
        uint32_t size;
        uint32_t capacity;
        unsigned short* data() { return reinterpret_cast<unsigned short*>(this + 1); }
    };
    // The shared representation of every empty string without capacity; never written.
    static Rep* const nullrep_;

    wstring() = default;
    // A NULL s counts as empty in every constructor and operation.
    wstring(const unsigned short* s, unsigned int n);
    wstring(const unsigned short* s);
    // Each byte becomes one unit, without sign.
    wstring(const char* s);
    wstring(const wstring& other);
    wstring(wstring&& other) noexcept;
    wstring& operator=(const wstring& other);
    wstring& operator=(wstring&& other) noexcept;
    ~wstring() { quit(); }

    // Gives an empty handle a new representation; frees nothing.
    void init(unsigned int size, unsigned int capacity);
    // Releases the representation and the 32-bit copy and leaves the handle empty.
    void quit();

    void reserve(unsigned int n);
    wstring& append(const unsigned short* s, unsigned int n);
    wstring& operator+=(const unsigned short* s);
    __attribute__((visibility("hidden"))) wstring& appendString(const wstring& other);
    wstring& assign(const unsigned short* s, unsigned int n);
    wstring& operator=(const unsigned short* s);

    wstring substr(unsigned int pos, unsigned int n) const;
    unsigned int find(unsigned short c, unsigned int pos) const;
    // The last c of the whole string; the position is not used.
    unsigned int rfind(unsigned short c, unsigned int pos) const;

    // Lower-cases 'A' to 'Z' when every unit is ASCII; otherwise says so and changes nothing.
    bool toLower();
    unsigned int hash() const;
    // A fresh 32-bit copy of the units with a terminator; valid until the next call.
    __attribute__((visibility("hidden"))) const wchar_t* toWide();

    unsigned int size() const { return rep->size; }
    unsigned int capacity() const { return rep->capacity; }
    // The units, writable even through a const handle (the 16-bit matchers rewrite them in
    // place); data()[size()] is the terminator.
    unsigned short* data() const { return rep->data(); }

  private:
    // Installs a new representation of the given capacity holding the present units and
    // returns the old one, which the caller frees once it has read what it needs from it.
    Rep* replaceRep(unsigned int capacity);
    static void release(Rep* r);
    // Appends n units, first growing to grownCapacity when they do not fit.
    wstring& appendGrowing(const unsigned short* s, unsigned int n, unsigned int grownCapacity);

    Rep* rep = nullrep_;
    wchar_t* wide = nullptr;
};

bool operator==(const wstring& a, const wstring& b);
bool operator<(const wstring& a, const wstring& b);
wstring operator+(const wstring& a, const wstring& b);
wstring operator+(const wstring& a, const unsigned short* b);
wstring operator+(const unsigned short* a, const wstring& b);

int wcscmp(const unsigned short* a, const unsigned short* b);
// Compares at most n units; n = 0 sets no limit.
int wcsncmp(const unsigned short* a, const unsigned short* b, unsigned int n);
unsigned int wcslen(const unsigned short* s);
unsigned short wctolower(const unsigned short& c);

}  // namespace wyn

#endif  // OMNA_MODEL_WSTRING_H
