#!/usr/bin/perl
# perl ar_modok.pl PACKAGE.deb
# Gives every member of an ar archive (a Debian package's container) the
# mode 644 in place: cpack takes the members' modes from the umask of its
# run, and a package must not depend on it. The rest of each header (time,
# owner) is cpack's already fixed one.
use strict;
use warnings;

open(my $f, '+<:raw', $ARGV[0]) or die "$ARGV[0]: $!\n";
my $jel;
read($f, $jel, 8) == 8 && $jel eq "!<arch>\n" or die "$ARGV[0]: not an ar archive\n";
my $hely = 8;
while (1) {
  seek($f, $hely, 0) or die "$ARGV[0]: $!\n";
  my $fejlec;
  my $n = read($f, $fejlec, 60);
  last if $n == 0;
  $n == 60 && substr($fejlec, 58, 2) eq "`\n" or die "$ARGV[0]: broken member header at $hely\n";
  my $meret = substr($fejlec, 48, 10) + 0;
  seek($f, $hely + 40, 0) or die "$ARGV[0]: $!\n";
  print $f sprintf('%-8o', 0100644);
  # Members start at even offsets; the last one may lack its padding byte.
  $hely += 60 + $meret + ($meret % 2);
}
close($f) or die "$ARGV[0]: $!\n";
