/*
 * Keeps a table of page writers by name, which constructors fill and lookups read.
 */
#include "devserver/frame/web_pages.h"

namespace DevServer {
namespace {

// Built on first call, so static WebPage objects in other files can register in whatever order
// they initialise.
Map<std::string, WebPage::Writer>& Pages() {
  static Map<std::string, WebPage::Writer> pages;
  return pages;
}

}  // namespace

WebPage::WebPage(std::string name, Writer write) { Pages().Add(std::move(name), std::move(write)); }

std::optional<std::string> WebPage::Write(const std::string& name, const Query& query) {
  const Writer* write = Pages().Find(name);
  if (!write) return std::nullopt;
  return (*write)(query);
}

bool WebPage::Exists(const std::string& name) { return Pages().ContainsKey(name); }

}  // namespace DevServer
