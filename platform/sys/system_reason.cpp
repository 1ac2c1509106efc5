#include "platform/sys/system_reason.h"

#include <cerrno>
#include <cstring>
#include <locale.h>

namespace platform {

namespace {

struct ReasonEntry {
    int errorNumber;
    unsigned id;
};

// The error numbers that have a text of their own in the string table.
constexpr ReasonEntry kReasons[] = {
    {EPERM, 1000},         {ENOENT, 1001},        {EIO, 1002},          {ENXIO, 1003},
    {EAGAIN, 1004},        {ENOMEM, 1005},        {EACCES, 1006},       {EBUSY, 1007},
    {EEXIST, 1008},        {EXDEV, 1009},         {ENODEV, 1010},       {ENOTDIR, 1011},
    {EISDIR, 1012},        {EINVAL, 1013},        {ENFILE, 1014},       {EMFILE, 1015},
    {ETXTBSY, 1016},       {EFBIG, 1017},         {ENOSPC, 1018},       {EROFS, 1019},
    {EMLINK, 1020},        {EPIPE, 1021},         {ENAMETOOLONG, 1022}, {ENOTEMPTY, 1023},
    {ELOOP, 1024},         {EOVERFLOW, 1025},     {EADDRINUSE, 1026},   {EADDRNOTAVAIL, 1027},
    {ENETUNREACH, 1028},   {ECONNRESET, 1029},    {ETIMEDOUT, 1030},    {ECONNREFUSED, 1031},
    {EHOSTUNREACH, 1032},  {EDQUOT, 1033},
};
// Any other number: "%2" in English, the number (%1) and the text (%2) in Chinese.
constexpr unsigned kOtherReason = 1040;

// The C library's text for the number in the "C" locale: English, and the same
// whatever LANGUAGE, LC_ALL, LC_MESSAGES or LANG say.
std::string CLocaleText(int errorNumber)
{
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (cLocale == static_cast<locale_t>(nullptr))
        return "Unknown error " + std::to_string(errorNumber);
    return ::strerror_l(errorNumber, cLocale);
}

}  // namespace

std::string SystemReason(int errorNumber, res::Language language)
{
    for (const ReasonEntry& entry : kReasons)
        if (entry.errorNumber == errorNumber)
            return res::LoadString(entry.id, language);
    return res::FormatString(kOtherReason, language, {std::to_string(errorNumber), CLocaleText(errorNumber)});
}

std::string SystemReason(int errorNumber) { return SystemReason(errorNumber, res::CurrentLanguage()); }

}  // namespace platform
