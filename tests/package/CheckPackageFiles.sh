#!/usr/bin/env bash
# The package holds every installed file under /usr, and its dependencies
# were read off the binary rather than left empty.
set -euo pipefail
package=$1

listing=$(dpkg-deb --contents "$package")
missing=0
for file in usr/bin/quorvane \
            usr/share/applications/org.quorvane.quorvane.desktop \
            usr/share/metainfo/org.quorvane.quorvane.metainfo.xml \
            usr/share/mime/packages/quorvane-task.xml \
            usr/share/quorvane/examples/{convolution-example,clear-winner}.quorvane \
            usr/share/doc/quorvane/{copyright,changelog.gz} \
            usr/share/man/man1/quorvane.1.gz usr/share/man/ru/man1/quorvane.1.gz \
            usr/share/icons/hicolor/scalable/apps/quorvane.svg \
            usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/quorvane.png; do
  if ! grep -q " \./$file\$" <<<"$listing"; then
    echo "missing from the package: /$file"
    missing=1
  fi
done
[ "$missing" -eq 0 ] || { echo "$listing"; exit 1; }

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqcustomplot libc6 fonts-liberation2; do
  grep -q "$library" <<<"$depends" || { echo "no dependency on $library"; exit 1; }
done
[ "$(dpkg-deb --field "$package" Package)" = quorvane ]
