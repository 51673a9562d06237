#!/usr/bin/perl
# The cleaning rules of a composition applied to the text alone: the same tag-pair cuts, line
# deletions, replacements, regular expressions, line styles and merge fields, with no formats
# and no document. The composer's benchmark runs it beside the composer as the floor it is
# measured against; it is no part of the program.
#
# Usage: cleaning.pl RULES INPUT OUTPUT
# RULES is a folder of UTF-8 files, one entry a line (pairs as "key<TAB>value"): tags.tsv,
# exact.txt, starts.txt, ends.txt, contains.txt, replacements.tsv, regex.tsv ("kind<TAB>pattern",
# kind one of wrap, text, words, values), titles.txt, subtitles.txt, paragraphs.txt,
# highlights.txt, fields.tsv. INPUT is UTF-8 text with CR LF line ends.
use strict;
use warnings;

my ($rules, $input, $output) = @ARGV;
die "usage: cleaning.pl RULES INPUT OUTPUT\n" unless defined $output;

sub entries {
    my ($name) = @_;
    open my $file, '<:encoding(UTF-8)', "$rules/$name" or return ();
    my @entries = map { s/\r?\n\z//r } <$file>;
    return @entries;
}

sub pairs { return map { [ split /\t/, $_, 2 ] } entries(@_); }

sub trim { return $_[0] =~ s/^[\x00-\x20]+|[\x00-\x20]+\z//gr; }

my $text = do {
    open my $file, '<:encoding(UTF-8)', $input or die "$input: $!\n";
    local $/;
    <$file>;
};

# A passage between two tags, tags included, goes wherever it occurs.
for my $pair (pairs('tags.tsv')) {
    my ($open, $close) = @$pair;
    next unless length $open && defined $close && length $close;
    next unless $text =~ /\Q$open\E(.+?)\Q$close\E/s && $1 !~ /\n\r/;
    my $passage = $open . $1 . $close;
    $text =~ s/\Q$passage\E//g;
}

# The line deletions, trimmed lines against trimmed entries; each list is one alternation.
sub alternation {
    my @entries = grep { length } @_;
    return @entries ? join('|', map { quotemeta } @entries) : '(?!)';
}
my %exact = map { trim($_) => 1 } entries('exact.txt');
my $starts = alternation(map { trim($_) } entries('starts.txt'));
my $ends = alternation(map { trim($_) } entries('ends.txt'));
my $contains = alternation(entries('contains.txt'));
my @lines;
for my $line (split /\r\n/, $text) {
    my $trimmed = trim($line);
    next if $exact{$trimmed};
    next if $trimmed =~ /^(?:$starts)/o || $trimmed =~ /(?:$ends)\z/io || $trimmed =~ /$contains/o;
    push @lines, $trimmed;
}
$text = join("\r\n", @lines) . "\r\n";

# Replacements without case, each key with the value of its first row.
my %values;
my @replacements = grep { length $_->[0] } pairs('replacements.tsv');
for my $pair (@replacements) {
    $values{ lc $pair->[0] } //= $pair->[1] // '';
}
for my $pair (@replacements) {
    my $value = $values{ lc $pair->[0] };
    $text =~ s/\Q$pair->[0]\E/$value/gi;
}

# The regular expressions: a wrap puts each match on a line of its own; the others find where
# what they would style lies, the whole text's matches or each line's first.
my %styled;
for my $rule (pairs('regex.tsv')) {
    my ($kind, $pattern) = @$rule;
    my $regex = qr/$pattern/m;
    if ($kind eq 'wrap') {
        $text =~ s/($regex)/\r\n$1\r\n/g;
    } elsif ($kind eq 'text') {
        my $folded = lc $text;
        while ($text =~ /$regex/g) {
            $styled{$&} //= index($folded, lc $&);
        }
    } else {
        for my $line (split /\r\n/, $text) {
            next unless $line =~ $regex;
            my $found = $kind eq 'values' ? trim($& =~ s/[^ +,\-.0-9]//gr) : trim($&);
            $styled{$found} = index($line, $found) if length $found;
        }
    }
}

# Line styles: the first occurrence of each entry, at a line's start, goes on a line of its own.
for my $list ('paragraphs.txt', 'titles.txt', 'subtitles.txt') {
    for my $entry (grep { length } entries($list)) {
        my $at = index(lc $text, lc $entry);
        next if $at < 0 || ($at > 0 && substr($text, $at - 1, 1) ne "\n");
        substr($text, $at, length $entry) = "\r\n" . substr($text, $at, length $entry) . "\r\n";
    }
}
for my $entry (grep { length } entries('highlights.txt')) {
    $styled{$entry} = index(lc $text, lc $entry);
}

# The merge fields, the markers left, doubled blank lines and square brackets.
for my $field (pairs('fields.tsv')) {
    my ($name, $value) = @$field;
    $text =~ s/<\Q$name\E>/$value/gi;
}
$text =~ s/<[[:alpha:]][\w.\-]*>//g;
$text =~ s/(\r\n[ \t]*){3,}/\r\n\r\n/g;
$text =~ tr/[]//d;

open my $out, '>:encoding(UTF-8)', $output or die "$output: $!\n";
print $out $text;
close $out or die "$output: $!\n";
